"""A loopback FTP server for the FTP client's tests (pyftpdlib).

Usage: ftp_server.py ROOT USER PASSWORD LOG [options]
  --refuse NAME      STOR of a file called NAME gets "553 Refused: NAME exists."
  --read-only DIR    the user may not write in ROOT/DIR (STOR gets 550)
  --throttle BYTES   uploads are received at most BYTES per second
  --banner TEXT      the greeting's text (default "Test server ready.")
  --idle-timeout S   a control connection idle for S seconds gets "421 Control connection
                     timed out." and is closed
  --delay-final S    the final reply after a transfer's data (the 226) comes only after S
                     seconds; a client that leaves meanwhile gets none
  --stall-data       data connections are opened and then never read from or written to
  --list-size DIGITS LIST of a file answers one Unix line with that size field, whatever
                     the file's real size
  --tls-cert PEM --tls-key KEY
                     explicit FTP over TLS (AUTH TLS) with that certificate, required on the
                     control and the data connections; a log-in over TLS is noted
                     "LOGIN <user> (TLS)"

Prints its port on the first line of stdout. Appends one line to LOG for each control
connection ("CONNECT"), log-in ("LOGIN <user>") and received file ("RECEIVED <path>"); with
USER "anonymous" (any password is taken) also "ANONYMOUS PASS <password>".
Files are stored exactly as their bytes arrive, also in ASCII mode, so a test sees the wire.
"""

import argparse
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.log import config_logging, logger
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("user")
    parser.add_argument("password")
    parser.add_argument("log")
    parser.add_argument("--refuse", default=None)
    parser.add_argument("--read-only", default=None)
    parser.add_argument("--throttle", type=int, default=0)
    parser.add_argument("--banner", default="Test server ready.")
    parser.add_argument("--idle-timeout", type=float, default=0)
    parser.add_argument("--delay-final", type=float, default=0)
    parser.add_argument("--list-size", default=None)
    parser.add_argument("--stall-data", action="store_true")
    parser.add_argument("--tls-cert", default=None)
    parser.add_argument("--tls-key", default=None)
    options = parser.parse_args()

    def note(line):
        with open(options.log, "a", encoding="utf-8") as log:
            log.write(line + "\n")

    authorizer = DummyAuthorizer()
    authorizer.add_user(options.user, options.password, options.root, perm="elradfmwMT")
    if options.read_only:
        authorizer.override_perm(
            options.user, os.path.join(options.root, options.read_only), "elr", recursive=True
        )

    base = ThrottledDTPHandler if options.throttle else DTPHandler
    control = FTPHandler
    if options.tls_cert:
        # Only here: the TLS handlers need python3-openssl.
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
        base, control = TLS_DTPHandler, TLS_FTPHandler

    class RawDTPHandler(base):
        # What arrives is stored as it is: no line-end conversion in ASCII mode.
        def enable_receiving(self, type, cmd):
            super().enable_receiving("i", cmd)

        # A client may open TLS on the data connection before it sends STOR; pyftpdlib
        # would take that early handshake for a hang-up and close the connection.
        def readable(self):
            if getattr(self, "_ssl_accepting", False):
                return True
            return super().readable()

    if options.throttle:
        RawDTPHandler.read_limit = options.throttle

    if options.stall_data:
        # Connected, then silent: nothing is read of an upload, nothing of a listing sent.
        class StalledDTPHandler(RawDTPHandler):
            def readable(self):
                return False

            def writable(self):
                return False

        RawDTPHandler = StalledDTPHandler

    class Handler(control):
        def on_connect(self):
            note("CONNECT")

        def ftp_PASS(self, line):
            # An anonymous log-on takes any password: note the one the client gave.
            if self.username == "anonymous":
                note("ANONYMOUS PASS " + line)
            return super().ftp_PASS(line)

        def on_login(self, username):
            secure = getattr(self, "_ssl_established", False)
            note("LOGIN " + username + (" (TLS)" if secure else ""))

        def on_file_received(self, file):
            note("RECEIVED " + file)

        def respond(self, resp, logfun=logger.debug):
            if options.delay_final and resp.startswith("226"):
                def late():
                    if not self._closed:
                        control.respond(self, resp, logfun)
                self.ioloop.call_later(options.delay_final, late)
                return
            control.respond(self, resp, logfun)

        def ftp_LIST(self, path):
            if not options.list_size:
                return super().ftp_LIST(path)
            line = "-rw-r--r--   1 ftp      ftp      %s Jan 01 12:00 %s\r\n" % (
                options.list_size, os.path.basename(path))
            self.push_dtp_data(line.encode(), isproducer=False, cmd="LIST")
            return path

        def ftp_STOR(self, file, mode="w"):
            if options.refuse and os.path.basename(file) == options.refuse:
                self.respond("553 Refused: %s exists." % options.refuse)
                return
            return super().ftp_STOR(file, mode)

    Handler.authorizer = authorizer
    Handler.dtp_handler = RawDTPHandler
    Handler.banner = options.banner
    if options.idle_timeout:
        Handler.timeout = options.idle_timeout
    Handler.auth_failed_timeout = 0
    Handler.permit_foreign_addresses = False
    if options.tls_cert:
        Handler.certfile = options.tls_cert
        Handler.keyfile = options.tls_key
        Handler.tls_control_required = True
        Handler.tls_data_required = True

    config_logging(level=logging.WARNING)
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.socket.getsockname()[1], flush=True)
    sys.stdout = open(os.devnull, "w")
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
