#!/usr/bin/python3
"""A loopback HTTP peer for the HTTP client's tests (standard library only).

Listens on 127.0.0.1 on a free port and prints the port as the first line of its output.
Records the raw bytes of every connection and answers each request as the command line says.
It also serves as a plain HTTP proxy: a proxied request is recorded like any other.

A connection that sends "RECORDER-LOG" and an empty line is not recorded: it gets every
recording made so far, in the order the connections were accepted, each as its length in
decimal, a line feed, then its bytes; then the connection closes.

Replies (--reply):
  normal    status line, Content-Length, the body
  continue  "100 Continue" first, then as normal
  chunked   the body in chunks of --chunk bytes
  close     the body without a length, ended by closing the connection
  huge      --size bytes of "0123456789" repeated, with Content-Length
  trickle   Content-Length, then the body one byte every --interval seconds
  endless   a body of "x" without end and without a length, as fast as it is read
  endless-headers   the status line, then header lines without end
  endless-chunks    chunked, 1 KiB chunks without end
  endless-trailers  chunked, a last chunk, then trailer lines without end
  silent    reads the request and says nothing, the connection left open
  hangup    reads the request and closes the connection without a reply
  garbage   a few lines that are no HTTP reply (no status line), then the close
  echo      an HTML page showing the request it received (the demo's form endpoint)

--delay SECONDS waits that long after the request before it answers.

--body-file PATH sends that file's bytes as the body instead of --body.

--tls-cert PEM and --tls-key KEY: a connection that opens with a TLS handshake is served
over TLS with that certificate (what is recorded is the bytes inside TLS); any other
connection, the control one included, stays plain.
"""

import argparse
import html
import socket
import ssl
import sys
import threading
import time

CONTROL = b"RECORDER-LOG\r\n\r\n"


class Recorder:
    def __init__(self, options):
        self.options = options
        self.tls = None
        if options.tls_cert:
            self.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            self.tls.load_cert_chain(options.tls_cert, options.tls_key)
        self.lock = threading.Lock()
        self.recordings = []  # one bytearray per accepted connection, control ones removed

    def serve(self, listener):
        while True:
            connection, _ = listener.accept()
            # Registered here, in accept order, so a later control connection sees it.
            recording = bytearray()
            with self.lock:
                self.recordings.append(recording)
            threading.Thread(target=self.handle, args=(connection, recording),
                             daemon=True).start()

    def read_request(self, connection, recording):
        """Reads one request (head and Content-Length body); False when the peer left."""
        data = b""
        while b"\r\n\r\n" not in data:
            chunk = connection.recv(65536)
            if not chunk:
                return False
            data += chunk
            with self.lock:
                recording.extend(chunk)
            if data == CONTROL:
                return True
        head, _, body = data.partition(b"\r\n\r\n")
        length = 0
        for line in head.split(b"\r\n")[1:]:
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"content-length":
                length = int(value.strip())
        while len(body) < length:
            chunk = connection.recv(65536)
            if not chunk:
                return False
            body += chunk
            with self.lock:
                recording.extend(chunk)
        return True

    def handle(self, connection, recording):
        try:
            # A TLS record of type "handshake" opens a TLS connection.
            if self.tls and connection.recv(1, socket.MSG_PEEK) == b"\x16":
                connection = self.tls.wrap_socket(connection, server_side=True)
            if not self.read_request(connection, recording):
                return
            with self.lock:
                if bytes(recording) == CONTROL:
                    self.recordings.remove(recording)
                    log = b"".join(b"%d\n%s" % (len(r), bytes(r)) for r in self.recordings)
                    connection.sendall(log)
                    return
            self.reply(connection, bytes(recording))
        except OSError:
            pass  # the client went away or refused the certificate: nothing more to record
        finally:
            connection.close()

    def reply(self, connection, request):
        o = self.options
        if o.delay:
            time.sleep(o.delay)
        if o.reply == "echo":
            page = (b"<html><body><h1>Demo site: submission received</h1><pre>" +
                    html.escape(request.decode("latin-1")).encode("latin-1") +
                    b"</pre></body></html>")
            connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
                               b"Content-Length: %d\r\n\r\n" % len(page) + page)
            connection.shutdown(socket.SHUT_WR)
            return
        if o.body_file:
            with open(o.body_file, "rb") as served:
                body = served.read()
        else:
            body = o.body.encode("latin-1")
        status = b"HTTP/1.1 " + o.status.encode("latin-1") + b"\r\n"
        mode = o.reply
        if mode == "silent":
            while connection.recv(65536):
                pass
            return
        if mode == "hangup":
            return
        if mode == "garbage":
            connection.sendall(b"garbage, no status line\r\nmore\r\n")
        if mode == "continue":
            connection.sendall(b"HTTP/1.1 100 Continue\r\n\r\n")
        if mode in ("normal", "continue"):
            connection.sendall(status + b"Content-Length: %d\r\n\r\n" % len(body) + body)
        elif mode == "chunked":
            connection.sendall(status + b"Transfer-Encoding: Chunked\r\n\r\n")
            for start in range(0, len(body), o.chunk):
                piece = body[start:start + o.chunk]
                connection.sendall(b"%x\r\n%s\r\n" % (len(piece), piece))
            connection.sendall(b"0\r\n\r\n")
        elif mode == "close":
            connection.sendall(status + b"\r\n" + body)
        elif mode == "huge":
            connection.sendall(status + b"Content-Length: %d\r\n\r\n" % o.size)
            block = b"0123456789" * 6554  # 65540 bytes: a multiple of the pattern
            left = o.size
            while left > 0:
                piece = block[:min(left, len(block))]
                connection.sendall(piece)
                left -= len(piece)
        elif mode == "endless":
            # A fast body without end, until the client goes.
            connection.sendall(status + b"Content-Type: text/plain\r\n\r\n")
            block = b"x" * 65536
            while True:
                connection.sendall(block)
        elif mode == "endless-headers":
            connection.sendall(status)
            while True:
                connection.sendall(b"X-Pad: " + b"a" * 1000 + b"\r\n")
        elif mode == "endless-chunks":
            connection.sendall(status + b"Transfer-Encoding: chunked\r\n\r\n")
            while True:
                connection.sendall(b"400\r\n" + b"c" * 1024 + b"\r\n")
        elif mode == "endless-trailers":
            connection.sendall(status + b"Transfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n")
            while True:
                connection.sendall(b"X-Trailer: " + b"t" * 1000 + b"\r\n")
        elif mode == "trickle":
            connection.sendall(status + b"Content-Length: %d\r\n\r\n" % len(body))
            for byte in body:
                time.sleep(o.interval)
                connection.sendall(bytes([byte]))
        if isinstance(connection, ssl.SSLSocket):
            connection.unwrap()  # close_notify, then the connection closes
        else:
            connection.shutdown(socket.SHUT_WR)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--reply", default="normal",
                        choices=["normal", "continue", "chunked", "close", "huge", "trickle",
                                 "silent", "hangup", "echo", "garbage", "endless",
                                 "endless-headers", "endless-chunks", "endless-trailers"])
    parser.add_argument("--status", default="200 OK")
    parser.add_argument("--body", default="Thank you")
    parser.add_argument("--body-file", default="")
    parser.add_argument("--chunk", type=int, default=5)
    parser.add_argument("--size", type=int, default=0)
    parser.add_argument("--interval", type=float, default=0.2)
    parser.add_argument("--delay", type=float, default=0)
    parser.add_argument("--tls-cert", default="")
    parser.add_argument("--tls-key", default="")
    options = parser.parse_args()

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print(listener.getsockname()[1], flush=True)
    try:
        Recorder(options).serve(listener)
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
