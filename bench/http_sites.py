#!/usr/bin/python3
"""The benchmark's HTTP sites: one loopback listener standing for many sites.

Prints its port as the first line of its output, then answers every request (headers and a
Content-Length body) with "200 OK" and a short body, after --delay seconds, and closes the
connection. One thread and non-blocking sockets: sites on the network cost the posting
machine nothing, so the sites here take as little of its processor time as they can, the
same for every client measured against them (a thread per connection, as the tests' recorder
has, costs most when many requests come at once). Not a test peer: it records nothing.
"""

import argparse
import heapq
import selectors
import socket
import sys
import time

REPLY = (b"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 9\r\n"
         b"Connection: close\r\n\r\nThank you")
MAX_REQUEST = 1 << 20


def request_complete(data):
    """True once the headers and the body their Content-Length names have come."""
    end = data.find(b"\r\n\r\n")
    if end < 0:
        return False
    length = 0
    for line in data[:end].split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip() or 0)
    return len(data) >= end + 4 + length


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--delay", type=float, default=0)
    parser.add_argument("--port", type=int, default=0)  # to serve a kept data home again
    options = parser.parse_args()

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", options.port))
    listener.listen(1024)
    listener.setblocking(False)
    print(listener.getsockname()[1], flush=True)

    selector = selectors.DefaultSelector()
    selector.register(listener, selectors.EVENT_READ, None)
    waiting = []  # (when, sequence, connection): requests read, reply due then
    sequence = 0

    def answer(connection):
        try:
            connection.setblocking(True)
            connection.sendall(REPLY)
        except OSError:
            pass
        connection.close()

    while True:
        timeout = None
        if waiting:
            timeout = max(0.0, waiting[0][0] - time.monotonic())
        for key, _ in selector.select(timeout):
            if key.data is None:
                while True:
                    try:
                        connection, _ = listener.accept()
                    except BlockingIOError:
                        break
                    connection.setblocking(False)
                    selector.register(connection, selectors.EVENT_READ, bytearray())
                continue
            connection, data = key.fileobj, key.data
            try:
                chunk = connection.recv(65536)
            except BlockingIOError:
                continue
            except OSError:
                chunk = b""
            data += chunk
            if chunk and not request_complete(data) and len(data) < MAX_REQUEST:
                continue
            selector.unregister(connection)
            if not chunk:
                connection.close()
            elif options.delay > 0:
                sequence += 1
                heapq.heappush(waiting, (time.monotonic() + options.delay, sequence, connection))
            else:
                answer(connection)
        now = time.monotonic()
        while waiting and waiting[0][0] <= now:
            answer(heapq.heappop(waiting)[2])


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        sys.exit(0)
