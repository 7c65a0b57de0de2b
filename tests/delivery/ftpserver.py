#!/usr/bin/python3
"""A loopback FTP server for the upload tests.

Usage: ftpserver.py HOME USER PASSWORD [READ_LIMIT]

Serves HOME to USER/PASSWORD on 127.0.0.1 at a free port. It prints
"PORT <n>" once it listens, then one line per event the tests wait for:
"CONNECT", "LOGIN <user>", "RECEIVED <path>", "INCOMPLETE <path>", "QUIT".
READ_LIMIT (bytes per second) throttles uploads, so a transfer stays busy
long enough to be cancelled.
"""

import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def say(line):
    print(line, flush=True)


class Handler(FTPHandler):
    def on_connect(self):
        say("CONNECT")

    def on_login(self, username):
        say("LOGIN " + username)

    def on_file_received(self, path):
        say("RECEIVED " + path)

    def on_incomplete_file_received(self, path):
        say("INCOMPLETE " + path)

    def ftp_QUIT(self, line):
        say("QUIT")
        return super().ftp_QUIT(line)


def main():
    home, user, password = sys.argv[1:4]
    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, home, perm="elradfmwMT")
    Handler.authorizer = authorizer
    Handler.banner = "Vx test server ready."
    # Refuse a wrong password at once instead of after pyftpdlib's pause.
    Handler.auth_failed_timeout = 0
    if len(sys.argv) > 4:
        dtp = ThrottledDTPHandler
        dtp.read_limit = int(sys.argv[4])
        Handler.dtp_handler = dtp
    server = FTPServer(("127.0.0.1", 0), Handler)
    say("PORT %d" % server.socket.getsockname()[1])
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
