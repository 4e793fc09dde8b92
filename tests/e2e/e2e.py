#!/usr/bin/python3
"""End-to-end test: the real trulinex executable on a real X server (Xvfb, no window manager),
driven with xdotool as a user would, results read back through the clipboard.

Usage: e2e.py PATH_TO_TRULINEX
"""

import os
import signal
import subprocess
import sys
import time

from Xlib import X, display as xdisplay, protocol

ABOUT_TITLE = "trulinex"  # the about box has no title; X shows the program's name
CONTENT_HEIGHT = 480  # the calculator's content area, below its menu bar
COMPUTE, HELP, CLEAR = (69, 436), (280, 436), (482, 436)
LOGO = (75, 75)
RESULT_FIELD = (278, 309)
CRITERION_FIELD = (127, 210)
CRITERION_FIELD_END = (163, 210)  # right of the centred text: the cursor goes to its end

passes = []
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    (passes if condition else failures).append(what)


def wait_for(predicate, what, timeout=10.0, quiet=False):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    if not quiet:
        check(False, "waited for " + what)
    return None


class Session:
    """One run of the program on a private X display."""

    def __init__(self, program, wrapper=()):
        for _ in range(3):  # a server that will not take connections is replaced
            self.xvfb, name = self.start_xvfb()
            self.x = wait_for(lambda: self.connect(name), "the X server", timeout=5, quiet=True)
            if self.x:
                break
            self.xvfb.kill()
            self.xvfb.wait()
        else:
            raise RuntimeError("no X server would accept a connection")
        self.env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        # A private session bus, as a desktop session has: without one, libdbus starts a daemon
        # of its own through dbus-launch where dbus-x11 is installed, and that outlives the run.
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.app = subprocess.Popen(["dbus-run-session", "--", *wrapper, program], env=self.env,
                                    stderr=subprocess.DEVNULL, start_new_session=True)
        # The windows carry the program's own pid, not that of the bus or wrapper around it.
        executable = os.path.realpath(program)
        self.pid = wait_for(lambda: self.process_running(executable), "the program")

    def process_running(self, executable):
        """The pid of the process of this run that executes the given file, if any."""
        listed = subprocess.run(["pgrep", "-s", str(self.app.pid)], capture_output=True, text=True)
        for pid in listed.stdout.split():
            try:
                if os.readlink(f"/proc/{pid}/exe") == executable:
                    return int(pid)
            except OSError:  # gone meanwhile
                pass
        return None

    @staticmethod
    def start_xvfb():
        read, write = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        # Xvfb writes the number and its newline apart, and dies if the pipe closes between the
        # two: read up to the newline.
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        number = number.decode().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        return xvfb, ":" + number

    @staticmethod
    def connect(name):
        try:
            return xdisplay.Display(name)
        except Exception:  # the server may take a moment to accept connections
            return None

    def close(self):
        if self.app.poll() is None:
            # The whole group: ended alone, dbus-run-session would leave its bus and the program
            # running. SIGTERM, so that the bus daemon removes its socket.
            os.killpg(self.app.pid, signal.SIGTERM)
            self.app.wait()
        self.x.close()
        self.xvfb.terminate()
        self.xvfb.wait()

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env,
                                capture_output=True, text=True)
        return result.stdout.strip()

    def windows(self):
        """The program's mapped top-level windows: {id: title}."""
        found = {}
        for child in self.x.screen().root.query_tree().children:
            attributes = child.get_attributes()
            if attributes.map_state != X.IsViewable:
                continue
            pid = child.get_full_property(self.x.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
            if pid and pid.value[0] == self.pid:
                name = child.get_full_property(self.x.intern_atom("_NET_WM_NAME"), 0)
                found[child.id] = name.value.decode() if name else ""
        return found

    def window_titled(self, title):
        matches = [w for w, t in self.windows().items() if t == title]
        return matches[0] if len(matches) == 1 else None

    def geometry(self, window):
        shell = dict(line.split("=") for line in
                     self.xdotool("getwindowgeometry", "--shell", window).splitlines())
        return int(shell["X"]), int(shell["Y"]), int(shell["WIDTH"]), int(shell["HEIGHT"])

    def click(self, window, point, content_height=CONTENT_HEIGHT):
        """Clicks at a point of the window's content area."""
        x, y, _, height = self.geometry(window)
        target = (x + point[0], y + height - content_height + point[1])
        # --sync waits for the pointer to move, and so stalls when it is there already.
        if self.pointer() != target:
            self.xdotool("mousemove", "--sync", *target)
        self.xdotool("click", 1)

    def pointer(self):
        shell = dict(line.split("=") for line in
                     self.xdotool("getmouselocation", "--shell").splitlines())
        return int(shell["X"]), int(shell["Y"])

    def keys(self, *keys):
        self.xdotool("key", "--delay", 30, *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 30, text)

    def clipboard(self):
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env,
                                capture_output=True, text=True, timeout=5)
        return result.stdout

    def copy_from(self, window, point):
        """Selects all in the field at point and copies it; returns the clipboard."""
        subprocess.run(["xclip", "-selection", "clipboard"], input="", text=True, env=self.env)
        self.click(window, point)
        self.keys("ctrl+a", "ctrl+c")
        time.sleep(0.2)
        return self.clipboard()

    def close_window(self, window):
        """Asks the window to close, as a window manager's close button does."""
        target = self.x.create_resource_object("window", window)
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        event = protocol.event.ClientMessage(
            window=target, client_type=protocols,
            data=(32, [self.x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        target.send_event(event)
        self.x.flush()

    def exit_status(self, timeout=10):
        try:
            return self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None


def launch_to_calculator(session):
    """Launch: the about box alone, then the calculator once a key dismisses it."""
    # Generous: under strace and a loaded machine, start-up takes a while.
    about = wait_for(lambda: session.window_titled(ABOUT_TITLE), "the about box", timeout=60)
    check(len(session.windows()) == 1 and about is not None, "the about box is the only window")
    session.keys("x")
    calculator = wait_for(lambda: session.window_titled("Merovane"), "the calculator window")
    check(ABOUT_TITLE not in session.windows().values(),
          "the about box hides when the calculator comes")
    return calculator


def main_road(program):
    session = Session(program)
    try:
        calculator = launch_to_calculator(session)

        # One computation, typed and clicked as a user would.
        session.click(calculator, CRITERION_FIELD)
        session.type(".40")
        session.keys("Tab")
        session.type(".86")
        session.keys("Tab")
        session.type(".26")
        session.click(calculator, COMPUTE)
        check(session.copy_from(calculator, RESULT_FIELD) == ".4433",
              "the first worked example gives .4433")

        # Refused keys: a letter stays out of the field, with the Super key held too; a digit
        # with Super held goes in as the bare digit does.
        session.click(calculator, CRITERION_FIELD)
        session.keys("End", "e", "super+b")
        check(session.copy_from(calculator, CRITERION_FIELD) == ".40",
              "a letter is refused, with Super held too")
        session.click(calculator, CRITERION_FIELD_END)
        session.keys("super+5")
        check(session.copy_from(calculator, CRITERION_FIELD) == ".405",
              "a digit with Super held goes in")

        # Clear, then Compute: the message for the empty criterion field.
        session.click(calculator, CLEAR)
        check(session.copy_from(calculator, CRITERION_FIELD) == "", "Clear empties the fields")
        session.click(calculator, COMPUTE)
        box = wait_for(lambda: [w for w, t in session.windows().items() if w != calculator],
                       "the message box")
        if box:
            subprocess.run(["xclip", "-selection", "clipboard"], input="", text=True,
                           env=session.env)
            session.keys("ctrl+c")
            time.sleep(0.2)
            check("Please enter the reliability of the criterion test" in session.clipboard(),
                  "the message names the missing criterion")
            session.keys("Return")
            wait_for(lambda: len(session.windows()) == 1, "the message box to close")

        # The logo brings back the about box, which a key dismisses again.
        session.click(calculator, LOGO)
        check(wait_for(lambda: session.window_titled(ABOUT_TITLE), "the about box again")
              is not None, "the logo shows the about box again")
        session.keys("space")
        check(wait_for(lambda: ABOUT_TITLE not in session.windows().values(),
                       "the about box to hide"), "a key dismisses the about box again")

        # Help opens the help window.
        session.click(calculator, HELP)
        check(wait_for(lambda: session.window_titled("Orvalen Info"), "the help window")
              is not None, "Help opens the help window")

        # Closing the calculator window ends the run with status 0.
        session.close_window(calculator)
        check(session.exit_status() == 0, "closing the calculator ends the run with status 0")
    finally:
        session.close()


def quit_shortcut(program):
    session = Session(program)
    try:
        launch_to_calculator(session)
        session.keys("ctrl+q")
        check(session.exit_status() == 0, "Ctrl+Q from the calculator ends the run with status 0")
    finally:
        session.close()


if __name__ == "__main__":
    main_road(sys.argv[1])
    quit_shortcut(sys.argv[1])
    print(f"{len(passes)} passed, {len(failures)} failed", flush=True)
    sys.exit(1 if failures else 0)
