"""A loopback FTP server for the FTP loader's tests.

Usage: ftp_server.py ROOT PORT_FILE COMMAND_LOG USER PASSWORD

Serves ROOT on 127.0.0.1 and a port the system picks, for one read-write account. Writes the
port to PORT_FILE once it listens (through a rename, so a reader never sees half a number),
appends every command line it receives to COMMAND_LOG, and exits on SIGTERM, when its parent
goes away, or after two minutes at the latest.
"""

import logging
import os
import signal
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

LIFETIME = 120.0


def main():
    root, port_file, command_log, user, password = sys.argv[1:6]
    parent = os.getppid()
    logging.basicConfig(level=logging.WARNING)

    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")

    class Handler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            with open(command_log, "a", encoding="utf-8", errors="replace") as log:
                log.write(line + "\n")
            super().pre_process_command(line, cmd, arg)

    Handler.authorizer = authorizer
    Handler.auth_failed_timeout = 0
    Handler.timeout = 30

    server = FTPServer(("127.0.0.1", 0), Handler)
    port = server.socket.getsockname()[1]
    with open(port_file + ".tmp", "w") as out:
        out.write(str(port))
    os.replace(port_file + ".tmp", port_file)

    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    deadline = time.monotonic() + LIFETIME
    while time.monotonic() < deadline and os.getppid() == parent:
        server.serve_forever(timeout=0.2, blocking=False, handle_exit=False)
    server.close_all()


if __name__ == "__main__":
    main()
