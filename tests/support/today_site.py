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

  A site with accounts and a person's check, each visitor in a session of its own (so many
  visitors at once keep theirs):
  GET  /login         the log-in form: a session cookie "sid", a hidden token "csrf" (new at
                      each visit), fields "user" and "password"
  POST /login         with the session's cookie and token and the account publisher /
                      "pa ss+w=rd&%/": 303 to /account, the session logged in under a new
                      cookie; a wrong password: 200 "Invalid login" and the form again
  GET  /login-elsewhere  a log-in form whose action is on another host
  GET  /account       200 "Welcome" for a logged-in session, else 302 to /login
  POST /members-only  200 "Thank you, your program was received" for a logged-in session,
                      else 403
  GET  /submit-form   for a logged-in session: the submission form, a new cookie "form" and
                      hidden token "token" at each visit, and <img class="captcha-image"
                      src="/captcha.png?..."> (a PNG whose tEXt chunk "Text" holds the
                      picture's text, new at each visit); else 302 to /login.
                      /submit-form?plain=1: the same form without a picture
  POST /submit-program  multipart/form-data with the session's cookies, its token, the
                      picture's text in "captcha" (when its form had one), a non-empty file
                      in "screenshot" and a "title": 303 to /thanks; else 200 "Error: "
                      and what was wrong

GET /__log answers with what it received so far, one "METHOD PATH BODY" line a request.
"""

import email.parser
import email.policy
import http.server
import secrets
import struct
import sys
import threading
import urllib.parse
import zlib

RECEIVED = []
LOCK = threading.Lock()
VISITS = [0]
# Each visitor's session by its "sid": {"csrf", "user", "form", "token", "captcha"}.
SESSIONS = {}
ACCOUNT = ("publisher", "pa ss+w=rd&%/")
LOGIN_FORM = ("<form method=post action='/login'><input type=hidden name=csrf value='%s'>"
              "<input name=user><input type=password name=password>"
              "<input type=submit value='Log in'></form>")


def png_with_text(text):
    """A 1x1 grey PNG whose tEXt chunk "Text" holds text: the picture a person reads."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 0, 0, 0, 0)) +
            chunk(b"tEXt", b"Text\0" + text.encode()) +
            chunk(b"IDAT", zlib.compress(b"\0\x80")) + chunk(b"IEND", b""))


def cookies_of(headers):
    jar = {}
    for pair in headers.get("Cookie", "").split(";"):
        if "=" in pair:
            name, value = pair.strip().split("=", 1)
            jar[name] = value
    return jar


class Site(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # A reply's header and body go out at once, as a web server sends them: without this a
    # client on a kept-alive connection waits for its delayed acknowledgement between them.
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", location=None, cookies=(), kind="text/html; charset=utf-8"):
        self.send_response(status)
        if location:
            self.send_header("Location", location)
        for cookie in cookies:
            self.send_header("Set-Cookie", cookie + "; Path=/; HttpOnly")
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def session(self):
        with LOCK:
            return SESSIONS.get(cookies_of(self.headers).get("sid", ""))

    def accounts_site(self, method, path, body):
        """The paths of the site with accounts; False when path is none of them."""
        query = urllib.parse.urlparse(path)
        path = query.path
        session = self.session()
        if method == "GET" and path == "/login":
            sid = secrets.token_hex(8)
            with LOCK:
                SESSIONS[sid] = {"csrf": secrets.token_hex(8)}
                csrf = SESSIONS[sid]["csrf"]
            self.answer(200, ("<html><body>" + LOGIN_FORM % csrf + "</body></html>").encode(),
                        cookies=["sid=" + sid])
        elif method == "GET" and path == "/login-elsewhere":
            # A page whose log-in form would send the password to another host.
            self.answer(200, b"<form method=post action='http://other.example/login'>"
                        b"<input name=user><input type=password name=password></form>")
        elif method == "POST" and path == "/login":
            fields = urllib.parse.parse_qs(body.decode("latin-1").strip())
            given = tuple(fields.get(name, [""])[0] for name in ("user", "password"))
            if session is None or fields.get("csrf", [""])[0] != session["csrf"]:
                self.answer(200, b"Error: the log-in form has expired")
            elif given != ACCOUNT:
                with LOCK:
                    session["csrf"] = secrets.token_hex(8)
                self.answer(200, ("<html><body><p>Invalid login</p>" + LOGIN_FORM %
                                  session["csrf"] + "</body></html>").encode())
            else:
                # A new session for the logged-in visitor, as sites do against a fixed one.
                sid = secrets.token_hex(8)
                with LOCK:
                    SESSIONS.pop(cookies_of(self.headers)["sid"], None)
                    SESSIONS[sid] = {"csrf": "", "user": given[0]}
                self.answer(303, b"See other", "/account", cookies=["sid=" + sid])
        elif path == "/account":
            if session and session.get("user"):
                self.answer(200, b"<html><body>Welcome, publisher</body></html>")
            else:
                self.answer(302, b"Log in first", "/login")
        elif method == "POST" and path == "/members-only":
            if session and session.get("user"):
                self.answer(200, b"Thank you, your program was received")
            else:
                self.answer(403, b"Log in first")
        elif method == "GET" and path == "/submit-form":
            if not (session and session.get("user")):
                self.answer(302, b"Log in first", "/login")
                return True
            plain = query.query == "plain=1"
            with LOCK:
                session["form"] = secrets.token_hex(4)
                session["token"] = secrets.token_hex(8)
                session["captcha"] = None if plain else secrets.token_hex(3)
                form, token = session["form"], session["token"]
            picture = ("" if plain else "<img alt='' class='captcha-image' "
                       "src='/captcha.png?v=%s'><input name=captcha>" % form)
            page = ("<html><body><img src='/logo.png' class='logo'>"
                    "<form method=post enctype='multipart/form-data' action='/submit-program'>"
                    "<input type=hidden name=token value='%s'><input name=title>"
                    "<input type=file name=screenshot>%s</form></body></html>" % (token, picture))
            self.answer(200, page.encode(), cookies=["form=" + form])
        elif method == "GET" and path == "/captcha.png":
            if not (session and session.get("captcha")):
                self.answer(404, b"No picture")
            else:
                self.answer(200, png_with_text(session["captcha"]), kind="image/png")
        elif method == "POST" and path == "/submit-program":
            fields = self.multipart(body)
            wrong = []
            if not (session and session.get("user")):
                wrong.append("not logged in")
            elif cookies_of(self.headers).get("form") != session.get("form"):
                wrong.append("the form cookie is not this visit's")
            if session and fields.get("token", (None,))[0] != session.get("token"):
                wrong.append("the form has expired")
            if session and session.get("captcha") and (
                    fields.get("captcha", (None,))[0] != session.get("captcha")):
                wrong.append("the text of the picture is wrong")
            shot = fields.get("screenshot")
            if not shot or shot[1] is None or not shot[2]:
                wrong.append("no screenshot")
            if not fields.get("title", ("",))[0]:
                wrong.append("no title")
            if wrong:
                self.answer(200, ("Error: " + ", ".join(wrong)).encode())
            else:
                with LOCK:
                    session["token"] = None  # a form is taken once
                self.answer(303, b"See other", "/thanks")
        else:
            return False
        return True

    def multipart(self, body):
        """The fields of a multipart/form-data body: name to (text, file name, bytes)."""
        kind = self.headers.get("Content-Type", "")
        if not kind.startswith("multipart/form-data; boundary="):
            return {}
        message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
            b"Content-Type: " + kind.encode() + b"\r\n\r\n" + body)
        fields = {}
        for part in message.iter_parts():
            data = part.get_payload(decode=True) or b""
            fields[part.get_param("name", header="content-disposition")] = (
                data.decode("latin-1"), part.get_filename(), data)
        return fields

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
        if self.accounts_site(method, path, body):
            return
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
    # A site's listener takes many visitors at once (the standard library's waiting queue
    # holds five: a sixth connection would wait a second for its retry).
    http.server.ThreadingHTTPServer.request_queue_size = 128
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Site)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
