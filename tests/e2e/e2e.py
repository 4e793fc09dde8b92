#!/usr/bin/python3
"""End-to-end test: the real trulinex executable on a real X server (Xvfb, no window manager),
driven with xdotool as a user would, results read back through the clipboard.

Usage: e2e.py PATH_TO_TRULINEX
"""

import ctypes
import os
import signal
import subprocess
import sys
import time

import Xlib.error
from Xlib import X, display as xdisplay, protocol

HELP_TEXT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources",
                         "help.txt")
ABOUT_TITLE = "trulinex"  # the about box has no title; X shows the program's name
CONTENT_HEIGHT = 480  # the calculator's content area, below its menu bar
COMPUTE, HELP, CLEAR = (69, 436), (280, 436), (482, 436)
LOGO = (75, 75)
RESULT_FIELD = (278, 309)
CRITERION_FIELD = (127, 210)
CRITERION_FIELD_END = (163, 210)  # right of the centred text: the cursor goes to its end
INPUT_FIELDS = {"criterion": CRITERION_FIELD, "predictor": (278, 210), "correlation": (433, 210)}
HELP_TEXT_POINT = (200, 150)  # inside the help window's text area

passes = []
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    (passes if condition else failures).append(what)
    return condition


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


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class Bells:
    """Counts the bells that the X server rings, through XKB's bell notify events: the alert
    sound as the server receives it, whoever asked for it."""

    XKB_USE_CORE_KBD = 0x100
    XKB_BELL_NOTIFY = 8
    XKB_BELL_NOTIFY_MASK = 1 << 8

    def __init__(self, name):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
        self.x11.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong,
                                             ctypes.c_ulong]
        for call in ("XSync", "XPending", "XNextEvent", "XCloseDisplay"):
            getattr(self.x11, call).argtypes = [ctypes.c_void_p] + (
                [ctypes.c_int] if call == "XSync" else
                [ctypes.POINTER(XEvent)] if call == "XNextEvent" else [])
        self.dpy = self.x11.XOpenDisplay(name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open the display to count bells")
        opcode, self.event_base, error_base = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        major, minor = ctypes.c_int(1), ctypes.c_int(0)
        if not self.x11.XkbQueryExtension(self.dpy, ctypes.byref(opcode),
                                          ctypes.byref(self.event_base), ctypes.byref(error_base),
                                          ctypes.byref(major), ctypes.byref(minor)):
            raise RuntimeError("the X server has no XKB")
        self.x11.XkbSelectEvents(self.dpy, self.XKB_USE_CORE_KBD, self.XKB_BELL_NOTIFY_MASK,
                                 self.XKB_BELL_NOTIFY_MASK)
        self.rung = 0

    def count(self):
        """The bells rung so far. The caller first makes sure that the program has handled the
        keys in question (a round trip through it); the sync here then collects every bell
        that the server rang before."""
        self.x11.XSync(self.dpy, 0)
        event = XEvent()
        while self.x11.XPending(self.dpy):
            self.x11.XNextEvent(self.dpy, ctypes.byref(event))
            # XkbAnyEvent: type, serial, send_event, display, time, then xkb_type.
            if event.type == self.event_base.value and event.pad[5] & 0xffffffff == \
                    self.XKB_BELL_NOTIFY:
                self.rung += 1
        return self.rung

    def close(self):
        self.x11.XCloseDisplay(self.dpy)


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
        self.bells = Bells(name)
        # Top-level windows' maps and unmaps, in the server's order, from before the launch on.
        self.events = xdisplay.Display(name)
        self.events.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.events.sync()
        self.history = []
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
        self.events.close()
        self.bells.close()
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
            try:
                if child.get_attributes().map_state != X.IsViewable:
                    continue
                pid = child.get_full_property(self.x.intern_atom("_NET_WM_PID"),
                                              X.AnyPropertyType)
                if pid and pid.value[0] == self.pid:
                    name = child.get_full_property(self.x.intern_atom("_NET_WM_NAME"), 0)
                    found[child.id] = name.value.decode() if name else ""
            except Xlib.error.BadWindow:  # destroyed since the tree was read
                pass
        return found

    def shown_alone(self, window):
        """Whether the window came on screen while no other window was on it."""
        self.events.sync()
        while self.events.pending_events():
            event = self.events.next_event()
            if event.type in (X.MapNotify, X.UnmapNotify):
                self.history.append((event.type, event.window.id))
        shown = set()
        for kind, which in self.history:
            if kind == X.MapNotify and which == window:
                return not shown
            (shown.add if kind == X.MapNotify else shown.discard)(which)
        return False

    def has_focus(self, window):
        focus = self.x.get_input_focus().focus
        return (focus if isinstance(focus, int) else focus.id) == window

    def focus(self, window):
        """Gives the window the keyboard, as a window manager does for the window that the
        user clicks or that comes up. Without one, the program asks the server itself, which
        can refuse it (an old timestamp) on a loaded machine, and keys would go elsewhere."""
        if not self.has_focus(window):
            # Only when it moves: a focus set again would make the program see the focus leave
            # and come back, and ask for it itself, late on a loaded machine.
            self.xdotool("windowfocus", "--sync", window)
        return window

    def window_up(self, title, what, timeout=10.0):
        """Waits for the program's window of that title to show; gives it the keyboard."""
        window = wait_for(lambda: self.window_titled(title), what, timeout=timeout)
        return window and self.focus(window)

    def window_titled(self, title):
        matches = [w for w, t in self.windows().items() if t == title]
        return matches[0] if len(matches) == 1 else None

    def geometry(self, window):
        shell = dict(line.split("=") for line in
                     self.xdotool("getwindowgeometry", "--shell", window).splitlines())
        return int(shell["X"]), int(shell["Y"]), int(shell["WIDTH"]), int(shell["HEIGHT"])

    def click(self, window, point, content_height=CONTENT_HEIGHT):
        """Clicks at a point of the window's content area."""
        self.focus(window)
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

    def set_clipboard(self, text):
        """Puts text on the clipboard as another program would (xclip then owns it)."""
        subprocess.run(["xclip", "-selection", "clipboard"], input=text, text=True, env=self.env)

    def copy(self, *keys):
        """Presses keys that copy something in the program; returns what it copied, once it
        has. The clipboard first holds a marker that no copy of the program's can hold. The
        keys are pressed again while nothing comes: copying twice does no harm, and keys that
        come before the program has made a newly focused window its active one are lost."""
        marker = "\x01 not copied yet"
        self.set_clipboard(marker)

        def copied():
            self.keys(*keys)
            return wait_for(lambda: (lambda text: text != marker and text)(self.clipboard()),
                            "the program to copy", timeout=1, quiet=True)
        return wait_for(copied, "the program to copy", timeout=30) or ""

    def copy_from(self, window, point):
        """Selects all in the non-empty field at point and copies it; returns the clipboard."""
        self.click(window, point)
        return self.copy("ctrl+a", "ctrl+c")

    def field_is_empty(self, window, point):
        """Whether the input field at point is empty: a digit typed there is then its only
        text. The field is left empty. (The fields refuse navigation keys, such as End.)"""
        self.click(window, point)
        self.keys("7")
        text = self.copy("ctrl+a", "ctrl+c")
        self.keys("BackSpace")
        return text == "7"

    def close_window(self, window):
        """Asks the window to close, as a window manager's close button does."""
        target = self.x.create_resource_object("window", window)
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        event = protocol.event.ClientMessage(
            window=target, client_type=protocols,
            data=(32, [self.x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        target.send_event(event)
        self.x.flush()

    def shortcut_until_exit(self, keys):
        """Presses a shortcut that ends the run until the program has ended. A shortcut acts in
        the window that the program counts as active, which it learns a moment after the
        window takes the keyboard; a shortcut pressed before then is lost."""
        wait_for(lambda: self.keys(keys) or self.app.poll() is not None, "the program to end")

    def exit_status(self, timeout=10):
        try:
            return self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None


def launch_to_calculator(session, dismiss=False):
    """Launch: the about box alone, then the calculator when the box's own timer gives way, or
    at once at a key when dismiss is set. After a key the timer is still armed, and when it
    fires it shows the calculator again and brings it to the front: only a run that does not
    mind that dismisses the box."""
    # Generous: under strace and a loaded machine, start-up takes a while.
    about = session.window_up(ABOUT_TITLE, "the about box", timeout=60)
    check(about is not None and session.shown_alone(about), "the about box is the only window")
    if dismiss:
        session.keys("x")
    calculator = session.window_up("Merovane", "the calculator window",
                                   timeout=10 if dismiss else 60)
    check(ABOUT_TITLE not in session.windows().values(),
          "the about box hides when the calculator comes" +
          ("" if dismiss else ", with no input: its timer gives way"))
    return calculator


def type_first_example(session, calculator):
    session.click(calculator, CRITERION_FIELD)
    session.type(".40")
    session.keys("Tab")
    session.type(".86")
    session.keys("Tab")
    session.type(".26")
    session.click(calculator, COMPUTE)


def main_road(program):
    session = Session(program)
    try:
        # Once the about box's timer has fired, nothing but the user hides the box again.
        calculator = launch_to_calculator(session)

        # One computation, typed and clicked as a user would.
        type_first_example(session, calculator)
        check(session.copy_from(calculator, RESULT_FIELD) == ".4433",
              "the first worked example gives .4433")

        # A value copied from a spreadsheet cell or a terminal ends in a line break; pasted
        # over the correlation, it counts as the number.
        session.set_clipboard("-.26\r\n")
        session.click(calculator, INPUT_FIELDS["correlation"])
        session.keys("ctrl+a", "ctrl+v")
        session.click(calculator, COMPUTE)
        check(session.copy_from(calculator, RESULT_FIELD) == "-.4433",
              "a pasted value that ends in a line break is computed")

        # Refused keys: a letter stays out of the field, with the Super key held too, and each
        # rings the bell once; a digit with Super held goes in as the bare digit does, and rings
        # nothing. Each copy is a round trip through the program, after the keys.
        bells = session.bells.count()
        session.click(calculator, CRITERION_FIELD_END)
        session.keys("e", "super+b")
        check(session.copy_from(calculator, CRITERION_FIELD) == ".40",
              "a letter is refused, with Super held too")
        check(session.bells.count() - bells == 2, "each refused key rings the bell once")
        session.click(calculator, CRITERION_FIELD_END)
        session.keys("super+5")
        check(session.copy_from(calculator, CRITERION_FIELD) == ".405",
              "a digit with Super held goes in")
        check(session.bells.count() - bells == 2, "an accepted key rings nothing")

        # Clear, then Compute: the message for the empty criterion field.
        session.click(calculator, CLEAR)
        check(all(session.field_is_empty(calculator, point) for point in INPUT_FIELDS.values()),
              "Clear empties the fields")
        session.click(calculator, COMPUTE)
        box = wait_for(lambda: [w for w, t in session.windows().items() if w != calculator],
                       "the message box")
        if box and session.focus(box[0]):
            check("Please enter the reliability of the criterion test" in session.copy("ctrl+c"),
                  "the message names the missing criterion")
            session.keys("Return")
            wait_for(lambda: len(session.windows()) == 1, "the message box to close")

        # The logo brings back the about box, which stays (its timer has fired) until a key.
        session.click(calculator, LOGO)
        about = wait_for(lambda: session.window_titled(ABOUT_TITLE), "the about box again")
        check(about is not None, "the logo shows the about box again")
        # The program itself gives it the keyboard, so that the key reaches it.
        check(wait_for(lambda: session.has_focus(about), "the about box to take the keyboard"),
              "the about box shown again takes the keyboard")
        session.keys("space")
        check(wait_for(lambda: ABOUT_TITLE not in session.windows().values(),
                       "the about box to hide"), "a key dismisses the about box again")

        # Help opens the help window.
        session.click(calculator, HELP)
        check(session.window_up("Orvalen Info", "the help window") is not None,
              "Help opens the help window")

        # Closing the calculator window ends the run with status 0.
        session.close_window(calculator)
        check(session.exit_status() == 0, "closing the calculator ends the run with status 0")
    finally:
        session.close()


def pastes_with_nothing_copied(program):
    """On a fresh X server nothing owns the clipboard or the primary selection: Ctrl+V and
    Shift+Insert (which paste the clipboard) and a middle click (which pastes the selection)
    then have nothing to paste, and change nothing. Tab in the help text has nowhere to go and
    changes nothing either. Once another program has copied text, a paste inserts it."""
    session = Session(program)
    try:
        calculator = launch_to_calculator(session)
        for point in INPUT_FIELDS.values():
            session.click(calculator, point)
            session.keys("ctrl+v")
        session.click(calculator, HELP)
        help_window = session.window_up("Orvalen Info", "the help window")
        session.click(help_window, HELP_TEXT_POINT, content_height=500)
        session.keys("ctrl+Home", "ctrl+v", "shift+Insert", "Tab")
        session.xdotool("click", 2)
        with open(HELP_TEXT, newline="") as shipped:
            help_text = shipped.read().replace("\r", "\n")
        check(session.copy("ctrl+a", "ctrl+c") == help_text,
              "nothing pasted from the empty clipboard (Ctrl+V, Shift+Insert) or the empty "
              "selection (middle click), and no tab typed, into the help text")
        if not check(session.app.poll() is None, "the program survives pastes of nothing"):
            return
        session.close_window(help_window)  # it stands over the input fields
        wait_for(lambda: session.window_titled("Orvalen Info") is None, "the help window to close")
        check(all(session.field_is_empty(calculator, point) for point in INPUT_FIELDS.values()),
              "nothing pasted into the input fields")

        session.click(calculator, HELP)
        help_window = session.window_up("Orvalen Info", "the help window")
        session.click(help_window, HELP_TEXT_POINT, content_height=500)
        # Ctrl+V is a menu shortcut, which acts only once the program counts the new window as
        # active: a copy that has come through shows that it does.
        session.copy("ctrl+a", "ctrl+c")
        session.set_clipboard("Pasted. ")
        session.keys("ctrl+Home", "ctrl+v")
        check(session.copy("ctrl+a", "ctrl+c") == "Pasted. " + help_text,
              "once text is copied, Ctrl+V pastes it into the help text")
        session.shortcut_until_exit("ctrl+q")
        check(session.exit_status() == 0, "Ctrl+Q from the help window ends the run")
    finally:
        session.close()


def quit_shortcut(program):
    """Ctrl+Q in the calculator ends the run with status 0, the about box dismissed by a key.
    Quit from the File menu, also after the menu was opened and closed, is held by the
    calculator's unit test."""
    session = Session(program)
    try:
        launch_to_calculator(session, dismiss=True)
        session.shortcut_until_exit("ctrl+q")
        check(session.exit_status() == 0, "Ctrl+Q from the calculator ends the run with status 0")
    finally:
        session.close()


if __name__ == "__main__":
    main_road(sys.argv[1])
    pastes_with_nothing_copied(sys.argv[1])
    quit_shortcut(sys.argv[1])
    print(f"{len(passes)} passed, {len(failures)} failed", flush=True)
    sys.exit(1 if failures else 0)
