"""Loopback servers for the download tests.

http ROOT: serves ROOT; everything under /private/ needs basic authentication
as alice:s3cret. ftp ROOT: pyftpdlib with user alice, password s3cret, and
anonymous, both at home in ROOT. silent ROOT: takes connections and never
answers. All listen on 127.0.0.1 on a free port, print it on the first line and serve
until killed.
"""
import base64
import functools
import http.server
import sys


def serve_http(root):
    expected = "Basic " + base64.b64encode(b"alice:s3cret").decode()

    class Handler(http.server.SimpleHTTPRequestHandler):
        def do_GET(self):
            if self.path.startswith("/private/"):
                if self.headers.get("Authorization") != expected:
                    self.send_response(401, "Unauthorized")
                    self.send_header("WWW-Authenticate", 'Basic realm="forms"')
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
                self.path = self.path[len("/private"):]
            super().do_GET()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=root))
    print(server.server_address[1], flush=True)
    server.serve_forever()


def serve_ftp(root):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer
    import logging

    logging.getLogger("pyftpdlib").setLevel(logging.CRITICAL)
    authorizer = DummyAuthorizer()
    authorizer.add_user("alice", "s3cret", root, perm="elr")
    authorizer.add_anonymous(root)

    class Handler(FTPHandler):
        pass

    Handler.authorizer = authorizer
    Handler.auth_failed_timeout = 0
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


def serve_silent(root):
    import socket

    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen()
    print(listener.getsockname()[1], flush=True)
    held = []
    while True:
        held.append(listener.accept()[0])


if __name__ == "__main__":
    {"http": serve_http, "ftp": serve_ftp, "silent": serve_silent}[sys.argv[1]](sys.argv[2])
