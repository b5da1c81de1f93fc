"""A loopback SMTP server for the mail client's tests (aiosmtpd).

Usage: smtp_sink.py FOLDER [options]
  --refuse-rcpt ADDRESS  RCPT TO of that address gets "550 5.1.1 <ADDRESS>: Recipient address
                         rejected"
  --refuse-data          the message gets "554 5.7.1 Rejected" after its data, and is not stored
  --delay-data SECONDS   the answer to DATA (354) comes only after SECONDS
  --delay-end SECONDS    the answer after the message's data comes only after SECONDS
  --delay-mail SECONDS   the answer to MAIL FROM comes only after SECONDS
  --silent-quit          QUIT is never answered (the connection stays open)
  --data-reply TEXT      the message gets this reply after its data, and is not stored
  --tls-cert PEM --tls-key KEY
                         offers STARTTLS with that certificate and takes no mail without it
  --auth USER:PASSWORD   takes mail only after a log-on (AUTH, over TLS) with these

Prints its port on the first line of stdout. Appends "CONNECT" to FOLDER/connections for each
connection. Stores message N (from 1) as FOLDER/N.data (the
bytes received, dot-stuffing undone), FOLDER/N.parts (mail_parts.describe of them) and last
FOLDER/N.envelope: "HELO <name the client gave>", "FROM <sender>", "OPTIONS <MAIL FROM
parameters>", then "TO <recipient>" for each recipient; with --tls-cert or --auth, then
"TLS" when the session was over TLS and "USER <login>" when it logged on.
"""

import argparse
import asyncio
import os
import signal
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword, syntax

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mail_parts  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--refuse-rcpt", default=None)
    parser.add_argument("--refuse-data", action="store_true")
    parser.add_argument("--delay-data", type=float, default=0)
    parser.add_argument("--delay-end", type=float, default=0)
    parser.add_argument("--delay-mail", type=float, default=0)
    parser.add_argument("--silent-quit", action="store_true")
    parser.add_argument("--data-reply", default=None)
    parser.add_argument("--tls-cert", default=None)
    parser.add_argument("--tls-key", default=None)
    parser.add_argument("--auth", default=None)
    options = parser.parse_args()

    security = {}
    if options.tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options.tls_cert, options.tls_key)
        security.update(tls_context=context, require_starttls=True)
    if options.auth:
        user, _, password = options.auth.partition(":")

        def authenticator(server, session, envelope, mechanism, auth_data):
            good = (isinstance(auth_data, LoginPassword)
                    and auth_data.login == user.encode() and auth_data.password == password.encode())
            # Not "handled": the server answers 535 itself on a failure.
            return AuthResult(success=good, handled=False, auth_data=auth_data)

        security.update(authenticator=authenticator, auth_required=True, auth_require_tls=True)

    class Handler:
        count = 0

        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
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
                if security and session.ssl:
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
                           **security),
            "127.0.0.1",
            0,
        )
    )
    print(server.sockets[0].getsockname()[1], flush=True)
    sys.stdout = open(os.devnull, "w")
    loop.add_signal_handler(signal.SIGTERM, loop.stop)
    loop.run_forever()


if __name__ == "__main__":
    main()
