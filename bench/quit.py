#!/usr/bin/python3
"""The quit benchmark: the time from Ctrl+Q, pressed as the keyboard does (XTEST), to the end of
the process, once the window of the given title is on the screen. Runs the command five times on
the display and session bus that the environment names; prints the median in milliseconds.

Usage: quit.py TITLE COMMAND [ARGS...]
"""

import os
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, XK, display as xdisplay, error as xerror
from Xlib.ext import xtest

RUNS = 5


def window_shown(x, process, title):
    """Waits for the process to map a top-level window of that title; returns it."""
    pid_atom, name_atom = x.intern_atom("_NET_WM_PID"), x.intern_atom("_NET_WM_NAME")
    while True:
        while not x.pending_events():
            if process.poll() is not None:
                raise RuntimeError(f"the program ended before its window came: {process.args}")
            select.select([x.fileno()], [], [], 1.0)
        event = x.next_event()
        if event.type != X.MapNotify:
            continue
        try:
            pid = event.window.get_full_property(pid_atom, X.AnyPropertyType)
            name = event.window.get_full_property(name_atom, 0)
        except xerror.BadWindow:  # gone meanwhile
            continue
        if pid and pid.value[0] == process.pid and name and name.value.decode() == title:
            return event.window


def quit_time(x, title, command):
    """Seconds from Ctrl+Q to the end of one run of the command."""
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    try:
        window = window_shown(x, process, title)
        # The keyboard to the window, as a window manager gives it; the program sees it come
        # before the keys.
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        control = x.keysym_to_keycode(XK.string_to_keysym("Control_L"))
        q = x.keysym_to_keycode(XK.string_to_keysym("q"))
        start = time.perf_counter()
        for kind, key in ((X.KeyPress, control), (X.KeyPress, q), (X.KeyRelease, q),
                          (X.KeyRelease, control)):
            xtest.fake_input(x, kind, key)
        x.sync()
        status = process.wait()
        spent = time.perf_counter() - start
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    if status != 0:
        raise RuntimeError(f"exit status {status} after Ctrl+Q: {command}")
    return spent


def main(title, command):
    x = xdisplay.Display()
    x.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    times = [quit_time(x, title, command) for _ in range(RUNS)]
    x.close()
    print(f"{statistics.median(times) * 1000:.1f}")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    os.environ.setdefault("QT_QPA_PLATFORM", "xcb")
    try:
        main(sys.argv[1], sys.argv[2:])
    except KeyboardInterrupt:  # Ctrl+C ends bench/run, which says nothing more
        sys.exit(130)
