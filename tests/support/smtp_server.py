"""The other end of the mail tests: Python's SMTP server, and its reading of a message. See smtp_server.h."""

import argparse
import asyncio
import email
import email.header
import email.policy
import json
import os
import pathlib
import socket
import ssl
import struct
import subprocess

from aiosmtpd.smtp import DATA_SIZE_DEFAULT, SMTP, AuthResult


class Handler:
    def __init__(self, options):
        self.options = options
        self.count = 0
        self.senders = 0

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        if self.options.no_login:
            return [response for response in responses if not response.startswith("250-AUTH")]
        return responses

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        self.senders += 1
        if self.options.busy_from and self.senders >= int(self.options.busy_from):
            return "450 4.7.1 Error: too much mail from 127.0.0.1"
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.options.one_recipient and envelope.rcpt_tos:
            return "452 4.5.3 Error: too many recipients"
        if address == self.options.unknown_recipient:
            return bytes.fromhex(self.options.refusal) if self.options.refusal else "550 No such mailbox"
        if address == self.options.busy_recipient:
            return "450 4.2.1 Mailbox busy, try again later"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.options.fault == "refuse":
            return "554 Not wanted here"
        if self.options.fault == "intermediate":
            return "354 Go on"
        if self.options.fault == "too-large":
            return "552 5.3.4 Error: message file too big"
        if self.options.fault == "drop":
            server.transport.abort()
            return "250 Never heard"
        if self.options.freeze and self.count == 1:
            subprocess.run(["chattr", "+i", self.options.freeze], check=True)
        if self.options.fault == "slow":
            await asyncio.sleep(0.3)
        if self.options.fault == "stall" or (self.options.fault == "stall-after-one" and self.count == 1):
            print("stalled", flush=True)
            await asyncio.Future()
        self.count += 1
        server.taken += 1
        trace = [f"Return-Path: <{envelope.mail_from}>"] + [f"Delivered-To: {to}" for to in envelope.rcpt_tos]
        message = "".join(line + "\r\n" for line in trace).encode() + envelope.original_content
        (self.options.folder / f"{self.count:06}.eml").write_bytes(message)
        print("received", flush=True)
        if self.options.fault == "not-smtp":
            return "OK thanks"
        if self.options.fault == "reset":
            server.transport.get_extra_info("socket").setsockopt(socket.SOL_SOCKET, socket.SO_LINGER,
                                                                 struct.pack("ii", 1, 0))
            server.transport.abort()
            return "250 Never heard"
        if self.options.fault == "garble":
            os.write(server.transport.get_extra_info("socket").fileno(), b"\x17\x03\x03\x00\x08garbled!")
            return "250 OK"
        if self.options.hold and self.count == int(self.options.held_message or 1):
            await asyncio.sleep(float(self.options.hold))
        return "250 OK"


class Session(SMTP):
    """Says when a connection comes in, and what ends a message or the connection."""

    def __init__(self, *args, fault, limit, goodbye, accept, **options):
        super().__init__(*args, **options)
        self.accept = accept
        self.refused = False
        self.fault = fault
        self.limit = limit
        self.goodbye = goodbye
        self.taken = 0

    connections = 0

    def connection_made(self, transport):
        # A connection upgraded by STARTTLS is made again, and is still the one.
        if self._original_transport is None:
            print("connected", flush=True)
            Session.connections += 1
            if self.accept and Session.connections > self.accept:
                transport.write(b"421 4.7.0 localhost Error: too many connections\r\n")
                transport.close()
                self.refused = True
                return
        super().connection_made(transport)

    def connection_lost(self, error):
        if not self.refused:
            super().connection_lost(error)

    def eof_received(self):
        return False if self.refused else super().eof_received()

    async def smtp_RSET(self, arg):
        print("reset", flush=True)
        if not await self.said_goodbye("RSET"):
            await super().smtp_RSET(arg)

    async def smtp_DATA(self, arg):
        print("data", flush=True)
        await super().smtp_DATA(arg)

    async def smtp_MAIL(self, arg):
        if not await self.said_goodbye("MAIL"):
            await super().smtp_MAIL(arg)

    async def said_goodbye(self, verb):
        """Past its limit of messages, a connection ends at the next command, or at the next MAIL."""
        if not self.limit or self.taken < self.limit:
            return False
        if self.goodbye == "close":
            self.transport.close()
            return True
        if verb == "MAIL" or self.goodbye == "rset":
            await self.push("421 4.7.0 localhost Error: too many messages, closing")
            self.transport.close()
            return True
        return False

    async def smtp_QUIT(self, arg):
        print("quit", flush=True)
        if self.fault == "silent-quit":
            await asyncio.Future()
        await super().smtp_QUIT(arg)


class Silent(asyncio.Protocol):
    """Takes every connection in, and never says a word."""

    def connection_made(self, transport):
        self.transport = transport
        print("connected", flush=True)


async def serve(options):
    if options.fault == "silent":
        server = await asyncio.get_running_loop().create_server(Silent, "127.0.0.1", 0)
        print(server.sockets[0].getsockname()[1], flush=True)
        await server.serve_forever()
    tls = None
    if options.tls:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(options.certificate, options.key)

    def authenticate(server, session, envelope, mechanism, given):
        print("login", flush=True)
        return AuthResult(success=f"{given.login.decode()}:{given.password.decode()}" == options.login, handled=False)

    handler = Handler(options)

    def session():
        return Session(handler, fault=options.fault, limit=int(options.limit or 0), goodbye=options.goodbye,
                       accept=int(options.accept or 0),
                       data_size_limit=int(options.size_limit) if options.size_limit else DATA_SIZE_DEFAULT,
                       hostname="localhost",
                       tls_context=tls if options.tls == "starttls" else None, authenticator=authenticate,
                       auth_required=bool(options.login))

    server = await asyncio.get_running_loop().create_server(
        session, "127.0.0.1", 0, ssl=tls if options.tls == "implicit" else None)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


def read(options):
    message = email.message_from_bytes(options.file.read_bytes(), policy=email.policy.default)
    faults = [fault for part in message.walk() for fault in part.defects]
    if faults:
        raise SystemExit(f"a malformed message: {faults}")
    (attachment,) = message.iter_attachments()
    options.attachment.write_bytes(attachment.get_content())
    # What a client that knows only the older way of naming an attachment takes its name to be.
    name = attachment.get_param("name", header="content-type")
    print(json.dumps({
        "headers": [[name, str(value)] for name, value in message.items()],
        "body": message.get_body().get_content().replace("\r\n", "\n"),
        "attachmentName": attachment.get_filename(),
        "attachmentOlderName": str(email.header.make_header(email.header.decode_header(name))) if name else "",
        "attachmentType": attachment.get_content_type(),
        "attachmentHeaders": "".join(f"{name}: {value}\n" for name, value in attachment.raw_items()),
    }))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)

    server = commands.add_parser("serve", help="print the port, then store each message in the folder")
    server.set_defaults(run=lambda options: asyncio.run(serve(options)))
    server.add_argument("folder", type=pathlib.Path)
    for option in ("--tls", "--certificate", "--key", "--login", "--fault", "--unknown-recipient", "--freeze",
                   "--busy-recipient", "--busy-from", "--limit", "--goodbye", "--hold", "--held-message", "--accept",
                   "--size-limit", "--refusal"):
        server.add_argument(option)
    server.add_argument("--one-recipient", action="store_true")
    server.add_argument("--no-login", action="store_true")

    reader = commands.add_parser("read", help="print a message as JSON, and save its attachment")
    reader.set_defaults(run=read)
    reader.add_argument("file", type=pathlib.Path)
    reader.add_argument("attachment", type=pathlib.Path)

    options = parser.parse_args()
    options.run(options)


main()
