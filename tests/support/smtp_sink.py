"""A loopback SMTP server for the mail client's tests (aiosmtpd).

Usage: smtp_sink.py FOLDER [options]
  --refuse-rcpt ADDRESS  RCPT TO of that address gets "550 5.1.1 <ADDRESS>: Recipient address
                         rejected"
  --rcpt-reply TEXT      every RCPT TO gets this reply (a refusal such as "451 Greylisted")
  --refuse-data          the message gets "554 5.7.1 Rejected" after its data, and is not stored
  --delay-data SECONDS   the answer to DATA (354) comes only after SECONDS
  --delay-end SECONDS    the answer after the message's data comes only after SECONDS
  --delay-mail SECONDS   the answer to MAIL FROM comes only after SECONDS
  --silent-quit          QUIT is never answered (the connection stays open)
  --data-reply TEXT      the message gets this reply after its data, and is not stored
  --tls-cert PEM --tls-key KEY
                         offers STARTTLS with that certificate and takes no mail without it
  --implicit-tls         with --tls-cert: TLS from the first byte instead (smtps), no STARTTLS
  --auth USER:PASSWORD   takes mail only after a log-on (AUTH, over TLS) with these
  --port N               listens on that port (default: a free one)

Like a strict server, it offers 8BITMIME and SMTPUTF8 and refuses a message that uses them
without saying so: bytes beyond ASCII without "BODY=8BITMIME" (or SMTPUTF8) on MAIL FROM get
"554 5.6.1 8-bit data without BODY=8BITMIME", beyond ASCII in the headers or the envelope
addresses without "SMTPUTF8" "554 5.6.7 Non-ASCII header or address without SMTPUTF8".

Prints its port on the first line of stdout. Appends "CONNECT" to FOLDER/connections for each
connection. Stores message N (from 1) as FOLDER/N.data (the
bytes received, dot-stuffing undone), FOLDER/N.parts (mail_parts.describe of them) and last
FOLDER/N.envelope: "HELO <name the client gave>", "FROM <sender>", "OPTIONS <MAIL FROM
parameters>", then "TO <recipient>" for each recipient; with --tls-cert or --auth, then
"TLS" when the session was over TLS (STARTTLS or implicit) and "USER <login>" when it logged on.
"""

import argparse
import asyncio
import logging
import os
import signal
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword, syntax

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mail_parts  # noqa: E402


def undeclared_8bit(envelope):
    """The refusal of a message that uses 8BITMIME or SMTPUTF8 without saying so, else None."""
    declared = {option.upper() for option in envelope.mail_options}
    utf8 = "SMTPUTF8" in declared
    data = envelope.original_content
    head = data.split(b"\r\n\r\n", 1)[0]
    addresses = [envelope.mail_from or ""] + list(envelope.rcpt_tos)
    if not utf8 and (not head.isascii() or not all(a.isascii() for a in addresses)):
        return "554 5.6.7 Non-ASCII header or address without SMTPUTF8"
    if not data.isascii() and not utf8 and "BODY=8BITMIME" not in declared:
        return "554 5.6.1 8-bit data without BODY=8BITMIME"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--refuse-rcpt", default=None)
    parser.add_argument("--rcpt-reply", default=None)
    parser.add_argument("--refuse-data", action="store_true")
    parser.add_argument("--delay-data", type=float, default=0)
    parser.add_argument("--delay-end", type=float, default=0)
    parser.add_argument("--delay-mail", type=float, default=0)
    parser.add_argument("--silent-quit", action="store_true")
    parser.add_argument("--data-reply", default=None)
    parser.add_argument("--tls-cert", default=None)
    parser.add_argument("--tls-key", default=None)
    parser.add_argument("--auth", default=None)
    parser.add_argument("--implicit-tls", action="store_true")
    parser.add_argument("--port", type=int, default=0)
    options = parser.parse_args()

    security = {}
    implicit_context = None
    if options.tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options.tls_cert, options.tls_key)
        if options.implicit_tls:
            implicit_context = context
        else:
            security.update(tls_context=context, require_starttls=True)
    if options.auth:
        user, _, password = options.auth.partition(":")

        def authenticator(server, session, envelope, mechanism, auth_data):
            good = (isinstance(auth_data, LoginPassword)
                    and auth_data.login == user.encode() and auth_data.password == password.encode())
            # Not "handled": the server answers 535 itself on a failure.
            return AuthResult(success=good, handled=False, auth_data=auth_data)

        # Over implicit TLS the whole connection is encrypted, which aiosmtpd does not see (and
        # warns about at each connection).
        if options.implicit_tls:
            warnings.filterwarnings("ignore", message="Requiring AUTH while not requiring TLS")
            logging.getLogger("mail.log").setLevel(logging.ERROR)
        security.update(authenticator=authenticator, auth_required=True,
                        auth_require_tls=not options.implicit_tls)

    class Handler:
        count = 0

        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            if options.rcpt_reply:
                return options.rcpt_reply
            if address == options.refuse_rcpt:
                return "550 5.1.1 <%s>: Recipient address rejected" % address
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            if options.delay_end:
                await asyncio.sleep(options.delay_end)
            if options.refuse_data:
                return "554 5.7.1 Rejected"
            if options.data_reply:
                return options.data_reply
            refusal = undeclared_8bit(envelope)
            if refusal:
                return refusal
            Handler.count += 1
            base = os.path.join(options.folder, str(Handler.count))
            with open(base + ".data", "wb") as data:
                data.write(envelope.original_content)
            with open(base + ".parts", "w", encoding="utf-8") as parts:
                parts.write(mail_parts.describe(envelope.original_content))
            with open(base + ".envelope", "w", encoding="utf-8") as note:
                note.write("HELO %s\n" % session.host_name)
                note.write("FROM %s\n" % envelope.mail_from)
                note.write("OPTIONS %s\n" % " ".join(envelope.mail_options))
                for recipient in envelope.rcpt_tos:
                    note.write("TO %s\n" % recipient)
                over_tls = (session.ssl is not None
                            or server.transport.get_extra_info("ssl_object") is not None)
                if (security or options.tls_cert) and over_tls:
                    note.write("TLS\n")
                if security and session.authenticated:
                    note.write("USER %s\n" % session.auth_data.login.decode())
            return "250 2.0.0 Ok: queued as %d" % Handler.count

    class Server(SMTP):
        def connection_made(self, transport):
            with open(os.path.join(options.folder, "connections"), "a", encoding="utf-8") as note:
                note.write("CONNECT\n")
            super().connection_made(transport)

        @syntax("MAIL FROM: <address>", extended=" [SP <mail-parameters>]")
        async def smtp_MAIL(self, arg):
            if options.delay_mail:
                await asyncio.sleep(options.delay_mail)
            await super().smtp_MAIL(arg)

        @syntax("QUIT")
        async def smtp_QUIT(self, arg):
            if options.silent_quit:
                await asyncio.sleep(3600)
            await super().smtp_QUIT(arg)

        @syntax("DATA")
        async def smtp_DATA(self, arg):
            if options.delay_data:
                await asyncio.sleep(options.delay_data)
            await super().smtp_DATA(arg)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    handler = Handler()
    server = loop.run_until_complete(
        loop.create_server(
            lambda: Server(handler, hostname="sink.test", ident="Test sink", loop=loop,
                           enable_SMTPUTF8=True, **security),
            "127.0.0.1",
            options.port,
            ssl=implicit_context,
            reuse_address=True,
        )
    )
    print(server.sockets[0].getsockname()[1], flush=True)
    sys.stdout = open(os.devnull, "w")
    loop.add_signal_handler(signal.SIGTERM, loop.stop)
    loop.run_forever()


if __name__ == "__main__":
    main()
