#!/usr/bin/python3
"""The calculator used as a screen reader uses it: through the AT-SPI bus alone.

Starts a private X server, D-Bus session and accessibility bus, switches
accessibility on as a desktop does, starts the program and drives every
calculator page by roles, names, the editable-text and action interfaces
and key events. Every process it starts is ended, whatever happens.

usage: MENSORA_ORGANISATION=... MENSORA_APPLICATION=... atspi_test.py PROGRAM
"""

import os
import selectors
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

# The Atspi bindings of Debian 12 mark the action names as deprecated for a
# successor they do not have yet.
warnings.filterwarnings("ignore", category=DeprecationWarning)

SKIP = 77
WAIT = 15  # seconds for any one thing to happen

# Per page: its tab, the shape, the option boxes to tick, the measures in
# entry order (the last one typed as keys) and the answer.
PAGES = [
    ("Circumference & Diameter", None, [], ["5"], "31.42"),
    ("Area", "Sector", [], ["90", "2"], "3.14"),
    ("Surface Area", "Cylinder", ["with ends"], ["2", "5"], "87.96"),
    ("Volume", "Torus", [], ["1", "1", "3"], "4.93"),
]


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


class Processes:
    """Started processes, each in its own group, all ended on close."""

    def __init__(self):
        self.started = []

    def start(self, args, env, **options):
        process = subprocess.Popen(args, env=env, start_new_session=True, **options)
        self.started.append(process)
        return process

    def close(self):
        for process in reversed(self.started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                    process.wait(timeout=5)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    try:
                        os.killpg(process.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                    process.wait(timeout=5)


def first_line(process, what):
    """The first line a starting server writes, within the time allowed."""
    with selectors.DefaultSelector() as selector:
        selector.register(process.stdout, selectors.EVENT_READ)
        check(selector.select(WAIT), what + " did not start")
    line = process.stdout.readline().strip()
    check(line, what + " wrote nothing")
    return line


def start_x_server(processes, env):
    """A display of its own, numbered away from the usual ones."""
    for number in range(100 + os.getpid() % 400, 600):
        if os.path.exists("/tmp/.X%d-lock" % number):
            continue
        display = ":%d" % number
        server = processes.start(["Xvfb", display, "-nolisten", "tcp", "-screen", "0", "1024x768x24"], env,
                                 stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + WAIT
        while server.poll() is None and time.monotonic() < deadline:
            probe = subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(env, DISPLAY=display),
                                   capture_output=True, timeout=WAIT)
            if probe.returncode == 0:
                return display
            time.sleep(0.1)
    raise Failure("no X server started")


def start_session(processes, home):
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=home + "/config",
               XDG_DATA_HOME=home + "/data", XDG_CACHE_HOME=home + "/cache", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    for variable in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "QT_QPA_PLATFORM", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
        env.pop(variable, None)
    # Answers to two decimal places, as the window tests have them.
    # The program's own names, which ctest passes from the project.
    folder = os.path.join(home, "config", os.environ["MENSORA_ORGANISATION"])
    os.makedirs(folder)
    with open(os.path.join(folder, os.environ["MENSORA_APPLICATION"] + ".conf"), "w") as settings:
        settings.write("[General]\nDecimal%20Number=2\n")
    env["DISPLAY"] = start_x_server(processes, env)
    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address"], env,
                          stdout=subprocess.PIPE, text=True)
    env["DBUS_SESSION_BUS_ADDRESS"] = first_line(bus, "The D-Bus session")
    processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
    return env


def switch_accessibility_on():
    """Sets IsEnabled of org.a11y.Status, as a desktop's accessibility setting does."""
    from gi.repository import Gio, GLib
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline = time.monotonic() + WAIT
    while True:
        try:
            session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                              GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                              None, Gio.DBusCallFlags.NONE, WAIT * 1000, None)
            return
        except GLib.Error:
            check(time.monotonic() < deadline, "the accessibility bus did not start")
            time.sleep(0.1)


class Reader:
    """What a screen reader sees of one application, and what it hears."""

    def __init__(self, Atspi, GLib, name, program):
        self.Atspi = Atspi
        self.GLib = GLib
        self.program = program
        self.events = []
        self.listener = Atspi.EventListener.new(lambda event: self.events.append(
            (event.type, event.source, event.any_data)))
        for kind in ("object:text-changed:insert", "object:property-change:accessible-name",
                     "object:property-change:accessible-value"):
            self.listener.register(kind)
        self.app = self.wait(lambda: self.application(name), "the program on the bus")

    def pump(self):
        context = self.GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait(self, find, what):
        deadline = time.monotonic() + WAIT
        while True:
            check(self.program.poll() is None, "the program ended while waiting for " + what)
            self.pump()
            try:
                found = find()
            except self.GLib.Error:
                found = None
            if found:
                return found
            check(time.monotonic() < deadline, "timed out waiting for " + what)
            time.sleep(0.05)

    def application(self, name):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child and child.get_name() == name:
                return child
        return None

    def all(self, root, role=None, name=None):
        """Every showing descendant with that role and name, in tree order."""
        found = []
        pending = [root]
        while pending:
            node = pending.pop(0)
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child is None:
                    continue
                state = child.get_state_set()
                if not state.contains(self.Atspi.StateType.SHOWING):
                    continue
                if (role is None or child.get_role_name() == role) and (name is None or child.get_name() == name):
                    found.append(child)
                pending.append(child)
        return found

    def wait_text(self, node, expected, what):
        try:
            self.wait(lambda: self.text(node) == expected, "%s %r" % (what, expected))
        except Failure as failure:
            raise Failure("%s, not %r" % (failure, self.text(node)))

    def one(self, root, role, name):
        return self.wait(lambda: (self.all(root, role, name) or [None])[0], "%s %r" % (role, name))

    def act(self, node, action):
        Action = self.Atspi.Action
        names = [Action.get_action_name(node, i) for i in range(Action.get_n_actions(node))]
        check(action in names, "%s offers %s, not %s" % (node.get_name(), names, action))
        Action.do_action(node, names.index(action))

    def text(self, node):
        return self.Atspi.Text.get_text(node, 0, -1)


def drive(program, env, processes):
    os.environ.update(env)
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    switch_accessibility_on()
    started = processes.start([program], env)
    Atspi.init()
    reader = Reader(Atspi, GLib, "Mensora", started)
    # The main window's title carries the version.
    window = reader.wait(lambda: [node for node in reader.all(reader.app, "frame")
                                  if node.get_name().startswith("Mensora v")], "the main window")[0]
    check(reader.all(window, "page tab list"), "no page tab list")
    shown_window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Mensora"], env=env,
                                  capture_output=True, text=True, timeout=WAIT).stdout.split()[0]

    for tab_name, shape, options, measures, answer in PAGES:
        # A tab's name is its caption, blanks around it and all.
        tab = reader.wait(lambda: [node for node in reader.all(window, "page tab")
                                   if node.get_name().strip() == tab_name], tab_name)[0]
        reader.act(tab, "Press")
        # The tab's page is the only one showing once it is in front.
        group = reader.wait(lambda: (reader.all(window, "panel", "Shape") or [None])[0], "the shape list")
        items = reader.all(group, "radio button")
        check(len(items) > 1, tab_name + ": the shape list has no radio buttons")
        if shape:
            item = reader.one(group, "radio button", shape)
            reader.act(item, "Press")
            reader.wait(lambda: item.get_state_set().contains(Atspi.StateType.CHECKED), shape + " checked")
        for option in options:
            box = reader.one(window, "check box", option)
            reader.act(box, "Toggle")
            reader.wait(lambda: box.get_state_set().contains(Atspi.StateType.CHECKED), option + " ticked")
        pictures = [node for node in reader.all(window, "image") if node.get_name() != "Mensora icon"]
        check(pictures, tab_name + ": no pictures")
        for picture in pictures:
            check(picture.get_name() and picture.get_description(), tab_name + ": a picture without words")
        entries = [node for node in reader.all(window, "text")
                   if node.get_state_set().contains(Atspi.StateType.EDITABLE)]
        check(len(entries) >= len(measures), "%s: %d entries" % (tab_name, len(entries)))
        check(all(entry.get_name() for entry in entries), tab_name + ": an entry without a name")
        answer_field = reader.one(window, "text", "Answer")
        check(not answer_field.get_state_set().contains(Atspi.StateType.EDITABLE),
              tab_name + ": the answer field is editable")
        calculate = reader.one(window, "push button", "Calculate")
        clear = reader.one(window, "push button", "Clear Input")

        # A measure left out: the message box says so and goes with its OK.
        reader.act(clear, "Press")
        reader.act(calculate, "Press")
        alert = reader.wait(lambda: (reader.all(reader.app, "alert") or [None])[0], tab_name + ": the message box")
        said = [label.get_name() for label in reader.all(alert, "label")]
        check(any(text.startswith("Please input ") for text in said), "%s: the message box says %s" % (tab_name, said))
        reader.act(reader.one(alert, "push button", "OK"), "Press")
        reader.wait(lambda: not reader.all(reader.app, "alert"), tab_name + ": the message box to close")

        # The measures: all but the last through the editable text, the last
        # typed as keys.
        for entry, measure in zip(entries, measures[:-1]):
            Atspi.EditableText.set_text_contents(entry, measure)
        last = entries[len(measures) - 1]
        # Without a window manager the window takes the keys once given the
        # X input focus.
        subprocess.run(["xdotool", "windowfocus", "--sync", shown_window], env=env, timeout=WAIT, check=True)
        reader.act(last, "SetFocus")
        reader.wait(lambda: last.get_state_set().contains(Atspi.StateType.FOCUSED), tab_name + ": the last entry focused")
        subprocess.run(["xdotool", "type", "--delay", "20", measures[-1]], env=env, timeout=WAIT, check=True)
        reader.wait_text(last, measures[-1], tab_name + ": the typed measure")

        reader.events.clear()
        reader.act(calculate, "Press")
        reader.wait_text(answer_field, answer, tab_name + ": the answer")
        reader.wait(lambda: any(source == answer_field and (kind.endswith("accessible-name") or answer in str(data))
                                for kind, source, data in reader.events), tab_name + ": the answer announced")
        print("%s: %s announced" % (tab_name, answer))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    missing = [tool for tool in ("Xvfb", "dbus-daemon", "xdotool") if not shutil.which(tool)]
    if missing or not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        print("skipped: missing", missing or "at-spi2-core")
        return SKIP
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        print("skipped: no python3-gi with gir1.2-atspi-2.0")
        return SKIP
    processes = Processes()
    # A stop from outside still ends everything started, through the finally.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as home:
        try:
            drive(sys.argv[1], start_session(processes, home), processes)
        except Failure as failure:
            print("FAILED:", failure, file=sys.stderr)
            return 1
        finally:
            processes.close()
    print("passed in %.1f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
