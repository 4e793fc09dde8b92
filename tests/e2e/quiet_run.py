#!/usr/bin/python3
"""A whole run of the program (launch, compute, help, quit) under strace: it writes no file and
opens no network socket, since it keeps nothing and talks to no one.

Usage: quiet_run.py PATH_TO_TRULINEX
"""

import os
import re
import sys
import tempfile

import e2e

WRITE_FLAGS = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND")
WRITING_CALLS = ("mkdir", "mkdirat", "creat", "unlink", "unlinkat", "rename", "renameat",
                 "renameat2", "link", "linkat", "symlink", "symlinkat", "truncate", "chmod",
                 "fchmodat")


def offences(log):
    """The traced calls that wrote a file or reached for the network, and succeeded."""
    found = []
    for line in log.splitlines():
        call = re.match(r"\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+|\?)", line)
        if not call or call.group(3).startswith("-"):
            continue  # failed calls changed nothing
        name, args = call.group(1), call.group(2)
        path = re.search(r'"([^"]*)"', args)
        path = path.group(1) if path else ""
        if name in ("open", "openat") and WRITE_FLAGS.search(args) and not path.startswith("/dev/"):
            found.append(line)
        elif name in WRITING_CALLS:
            found.append(line)
        elif name == "socket" and "AF_UNIX" not in args and "AF_NETLINK" not in args:
            found.append(line)
        elif name in ("connect", "sendto") and "AF_INET" in args:
            found.append(line)
    return found


def main(program):
    with tempfile.TemporaryDirectory() as work:
        os.chmod(work, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = work  # as in a desktop session
        # LeakSanitizer cannot run under strace; the end-to-end test looks for leaks.
        os.environ["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        trace = os.path.join(work, "trace")
        # strace runs inside the session's bus: it follows the program, not the bus daemon.
        session = e2e.Session(program, ["strace", "-f", "-qq", "-o", trace,
                                        "-e", "trace=%file,%network,%desc"])
        try:
            calculator = e2e.launch_to_calculator(session)
            e2e.type_first_example(session, calculator)
            e2e.check(session.copy_from(calculator, e2e.RESULT_FIELD) == ".4433", "computed")
            session.click(calculator, e2e.HELP)
            help_window = session.window_up("Orvalen Info", "the help window")
            # The help text copied: the window is up and has taken input.
            session.click(help_window, e2e.HELP_TEXT_POINT, content_height=500)
            e2e.check(session.copy("ctrl+a", "ctrl+c").startswith("Trulinex"), "help shown")
            session.shortcut_until_exit("ctrl+q")
            e2e.check(session.exit_status() == 0, "the run ended with status 0")
        finally:
            session.close()
        with open(trace) as log:
            found = offences(log.read())
        for line in found:
            print("     " + line)
        e2e.check(not found, "no file written and no network socket opened")
    print(f"{len(e2e.passes)} passed, {len(e2e.failures)} failed", flush=True)
    return 1 if e2e.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
