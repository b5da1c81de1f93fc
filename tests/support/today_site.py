#!/usr/bin/python3
"""A loopback download site as sites are today (standard library only): each path behaves
one way, so a test picks the behaviour by the URL it posts to. Prints its port as the first
line of its output.

  POST /submit        303 to /thanks
  GET  /thanks        200 "Thank you, your program was received"
  POST /keep          307 to /take (the post is to be sent again as it was)
  POST /take          200 naming the method and the body it got
  POST /away          302 to another host
  POST /loop, GET /loop   302 to /loop, without end
  POST /relative/a    302 to "b" (that is /relative/b), which answers 200 "Thank you"
  POST /error-page    200 "Error: your e-mail address is invalid"
  any  /missing       404 Not Found
  any  /broken        500 Internal Server Error

  POST /upload        a multipart/form-data post: 200 "Got" and each field (a text's value, a
                      file's name, size and type), or 400 when the body is not multipart

GET /__log answers with what it received so far, one "METHOD PATH BODY" line a request.
"""

import email.parser
import email.policy
import http.server
import sys
import threading

RECEIVED = []
LOCK = threading.Lock()
VISITS = [0]


class Site(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", location=None):
        self.send_response(status)
        if location:
            self.send_header("Location", location)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle_any(self, method):
        length = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(length) if length else b""
        if self.path == "/__log":
            with LOCK:
                text = "".join(line + "\n" for line in RECEIVED)
            self.answer(200, text.encode())
            return
        with LOCK:
            RECEIVED.append("%s %s %s" % (method, self.path, body.decode("latin-1").strip()))
        path = self.path
        if method == "GET" and path == "/form":
            with LOCK:
                VISITS[0] += 1
                visit = VISITS[0]
            page = ("<html><body><form action='/search'><input type=hidden name=q value=all>"
                    "</form><form method=post action='post-form'>"
                    "<input type='hidden' name='token' value='t%d&amp;x'>"
                    "<input type=text name=title><input type=submit></form></body></html>"
                    % visit).encode()
            self.send_response(200)
            self.send_header("Set-Cookie", "session=s%d; Path=/; HttpOnly" % visit)
            self.send_header("Content-Length", str(len(page)))
            self.end_headers()
            self.wfile.write(page)
        elif method == "POST" and path == "/post-form":
            with LOCK:
                visit = VISITS[0]
            cookie = self.headers.get("Cookie", "")
            fields = dict(pair.split("=", 1) for pair in body.decode("latin-1").strip().split("&")
                          if "=" in pair)
            if cookie == "session=s%d" % visit and fields.get("token") == "t%d%%26x" % visit:
                self.answer(303, b"See other", "/thanks")
            else:
                self.answer(200, b"Error: the form has expired")
        elif method == "POST" and path == "/upload":
            kind = self.headers.get("Content-Type", "")
            if not kind.startswith("multipart/form-data; boundary="):
                self.answer(400, b"Not a multipart post")
                return
            message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
                b"Content-Type: " + kind.encode() + b"\r\n\r\n" + body)
            got = []
            for part in message.iter_parts():
                name = part.get_param("name", header="content-disposition")
                filename = part.get_filename()
                data = part.get_payload(decode=True)
                if filename is None:
                    got.append("%s=%s" % (name, data.decode("latin-1")))
                else:
                    got.append("%s=%s %d bytes %s" % (name, filename, len(data),
                                                      part.get_content_type()))
            self.answer(200, ("Got " + "; ".join(got)).encode("latin-1"))
        elif method == "POST" and path == "/submit":
            self.answer(303, b"See other", "/thanks")
        elif method == "GET" and path == "/thanks":
            self.answer(200, b"Thank you, your program was received")
        elif method == "POST" and path == "/keep":
            self.answer(307, b"Again", "/take")
        elif path == "/take":
            self.answer(200, ("Taken: %s %s" % (method, body.decode("latin-1"))).encode())
        elif path == "/away":
            self.answer(302, b"Elsewhere", "http://other.example/thanks")
        elif path == "/loop":
            self.answer(302, b"Round", "/loop")
        elif path == "/relative/a":
            self.answer(302, b"Beside", "b")
        elif path == "/relative/b":
            self.answer(200, b"Thank you")
        elif path == "/error-page":
            self.answer(200, b"Error: your e-mail address is invalid")
        elif path == "/broken":
            self.answer(500, b"Something broke")
        else:
            self.answer(404, b"Not here")

    def do_GET(self):
        self.handle_any("GET")

    def do_POST(self):
        self.handle_any("POST")


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Site)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
