"""The loopback peers of the command-line tests (tests/support), each on a free port, and what
the HTTP recorder received."""

import socket
import subprocess
from pathlib import Path

SUPPORT = Path(__file__).resolve().parent.parent / "support"


class Peer:
    """One peer script, started with Debian's interpreter (the first python3 on the path may
    not be it); its port is the first line it prints."""

    def __init__(self, script, *args):
        self.process = subprocess.Popen(["/usr/bin/python3", str(SUPPORT / script), *args],
                                        stdout=subprocess.PIPE)
        self.port = int(self.process.stdout.readline())

    def url(self, path):
        return "http://127.0.0.1:%d%s" % (self.port, path)

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()


def recordings(port):
    """What the HTTP recorder on port received, each connection's bytes."""
    with socket.create_connection(("127.0.0.1", port)) as connection:
        connection.sendall(b"RECORDER-LOG\r\n\r\n")
        data = b""
        while chunk := connection.recv(65536):
            data += chunk
    found = []
    while data:
        length, _, rest = data.partition(b"\n")
        found.append(rest[:int(length)])
        data = rest[int(length):]
    return found
