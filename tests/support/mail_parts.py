"""Describes a received mail message with Python's own decoders, for the mail tests.

Usage: mail_parts.py FILE   (or describe(data) from another script)

One line each, texts as UTF-8 in hexadecimal so any byte survives:
  header NAME              each header name, in order
  value NAME HEX           the decoded value of From, To, Reply-To and Subject
  type TYPE                the message's content type
  charset NAME             the text's character set
  encoding NAME            the text's transfer encoding ("7bit", "quoted-printable", ...)
  text HEX                 the text decoded in its character set, line ends as LF; for
                           uuencoded files the text before the first "begin" line
  attachment NAME-HEX HEX  each file in order, MIME (base64) or uuencoded, decoded
"""

import binascii
import email
import email.policy
import re
import sys


def hexed(text):
    return text.encode("utf-8").hex()


def uudecoded(lines):
    """The text lines before the first "begin", and the (name, bytes) of each uuencoded file."""
    text = []
    files = []
    current = None
    for line in lines:
        if current is None:
            match = re.match(r"^begin [0-7]{3} (.*)$", line)
            if match:
                current = (match.group(1), bytearray())
            elif not files:
                text.append(line)
        elif line == "end":
            files.append((current[0], bytes(current[1])))
            current = None
        else:
            current[1].extend(binascii.a2b_uu(line))
    return text, files


def describe(data):
    message = email.message_from_bytes(data, policy=email.policy.default)
    out = ["header " + name for name in message.keys()]
    for name in ("From", "To", "Reply-To", "Subject"):
        if name in message:
            out.append("value %s %s" % (name, hexed(str(message[name]))))
    out.append("type " + message.get_content_type())
    body = message.get_body(preferencelist=("plain",))
    charset = body.get_content_charset() or "us-ascii"
    out.append("charset " + charset)
    out.append("encoding " + body.get("Content-Transfer-Encoding", "7bit").lower())
    # As a mail program shows it: decoded in the character set the part declares.
    lines = body.get_content().replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    text, files = uudecoded(lines)
    out.append("text " + hexed("".join(line + "\n" for line in text)))
    if message.is_multipart():
        files = [(part.get_filename(), part.get_payload(decode=True))
                 for part in message.iter_attachments()]
    for name, content in files:
        out.append("attachment %s %s" % (hexed(name), content.hex()))
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as source:
        sys.stdout.write(describe(source.read()))
