#!/usr/bin/env python3
"""A read-only anonymous FTP server on 127.0.0.1 for the download tests.

Usage: loopback_ftp_server.py FOLDER

Serves FOLDER on a port the system picks and writes "port N" on a line of its own, then the line
"RETR name" each time a connection asks for a file, also one that is not there (before the server
answers, so a client that has its answer finds the line written). It ends when its standard input closes, which the test that started it
does when it stops it (and the system does if that test dies), or on SIGTERM.
"""
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer


class CountingHandler(FTPHandler):
    # A file is asked for once a connection, whichever command names it first (a client may ask
    # its size before fetching it, and stop there when it is not there).
    def pre_process_command(self, line, cmd, arg):
        asked = self.__dict__.setdefault("asked", set())
        if cmd in ("SIZE", "RETR") and arg not in asked:
            asked.add(arg)
            print("RETR " + arg, flush=True)
        return FTPHandler.pre_process_command(self, line, cmd, arg)


def end_when_stdin_closes():
    sys.stdin.read()
    os._exit(0)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: loopback_ftp_server.py FOLDER")
    config_logging(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_anonymous(sys.argv[1])
    CountingHandler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", 0), CountingHandler)
    print("port %d" % server.address[1], flush=True)
    threading.Thread(target=end_when_stdin_closes, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
