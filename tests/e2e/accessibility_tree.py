#!/usr/bin/python3
"""The window as a screen reader sees it over AT-SPI, step by step.

Run inside a private D-Bus session (dbus-run-session): starts Xvfb, the accessibility bus and the
program, then reads the window's tree with pyatspi and moves through the wizard with the buttons'
own Press actions, as a screen reader user does. Usage: accessibility_tree.py <program>
"""

import os
import subprocess
import sys
import tempfile
import time

PROGRAM = sys.argv[1]

EVERY_STEP = {("push button", "Help"), ("push button", "Cancel"), ("image", "Quoralis")}
STEPS = [
    EVERY_STEP | {
        ("label", "Select the image file you wish to use"),
        ("push button", "Choose your picture"),
        ("push button", "Back"),
        ("push button", "Next"),
        ("push button", "Click to make"),
    },
    EVERY_STEP | {
        ("label", "Choose the kind of stamp"),
        ("radio button", "Stamp with bleed picture"),
        ("radio button", "Stamp with white border"),
        ("image", "Stamp preview"),
        ("push button", "Back"),
        ("push button", "Next"),
        ("push button", "Click to make"),
    },
    EVERY_STEP | {
        ("label", "Enter and style your caption. When you\u2019re done, click "
                  "\u2018Click to Make Quoralis\u2019"),
        ("label", "Type your caption"),
        ("label", "Choose a font"),
        ("label", "Choose caption colour"),
        ("label", "Type size"),
        ("label", "TYPE YOUR CAPTION"),
        ("text", "Caption"),
        ("slider", "Type size"),
        ("combo box", "Black"),
        ("combo box", "Liberation Sans"),
        ("image", "Stamp preview"),
        ("push button", "Back"),
        ("push button", "Next"),
        ("push button", "Click to make"),
        ("push button", "Print"),
    },
]


def wait_for(condition, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return condition()


def start_xvfb():
    for number in range(110, 200):
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        if wait_for(lambda: os.path.exists(f"/tmp/.X11-unix/X{number}") or server.poll()
                    is not None, 5) and server.poll() is None:
            return server, f":{number}"
        server.kill()
    sys.exit("Xvfb did not start")


def main():
    server, display = start_xvfb()
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    home = tempfile.TemporaryDirectory()
    os.chmod(home.name, 0o700)
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home.name,
                       XDG_RUNTIME_DIR=home.name, XDG_CONFIG_HOME=home.name + "/.config")
    environment.pop("WAYLAND_DISPLAY", None)
    program = subprocess.Popen([PROGRAM], env=environment, cwd=home.name)
    try:
        return check(program)
    finally:
        program.kill()
        program.wait()
        launcher.terminate()
        launcher.wait()
        server.terminate()
        server.wait()


def check(program):
    import pyatspi

    def window():
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is None:
                continue
            for frame in application:
                if frame is not None and frame.name == "Quoralis":
                    return frame
        return None

    frame = wait_for(window)
    if frame is None:
        print("the window did not appear on the accessibility bus", file=sys.stderr)
        return 1
    failures = []

    def shown():
        return {(child.getRoleName(), child.name) for child in frame
                if child.getState().contains(pyatspi.STATE_SHOWING)}

    def named(role, name):
        return next(child for child in frame
                    if (child.getRoleName(), child.name) == (role, name)
                    and child.getState().contains(pyatspi.STATE_SHOWING))

    def press(role, name):
        actions = named(role, name).queryAction()
        index = [actions.getName(i) for i in range(actions.nActions)].index("Press")
        actions.doAction(index)

    if frame.getRoleName() != "frame":
        failures.append(f"the window's role is {frame.getRoleName()}")
    for step, expected in enumerate(STEPS):
        if step:
            press("push button", "Next")
        if wait_for(lambda: shown() == expected, 10) != True:
            actual = shown()
            failures.append(f"step {step}: missing {sorted(expected - actual)}, "
                            f"unexpected {sorted(actual - expected)}")
        if step == 1:
            states = named("radio button", "Stamp with white border").getState()
            if not states.contains(pyatspi.STATE_CHECKED):
                failures.append("the white-border option is not checked at step 1")
        if step == 0:
            back = named("push button", "Back").getState()
            if back.contains(pyatspi.STATE_ENABLED):
                failures.append("Back is not unavailable at step 0")

    size = named("slider", "Type size").queryValue()
    if size.currentValue != 16 or size.minimumValue != 5 or size.maximumValue != 50:
        failures.append(f"the size slider reads {size.currentValue} in "
                        f"{size.minimumValue}..{size.maximumValue}")
    colours = named("combo box", "Black")[0]
    names = [colours[i].name for i in range(colours.childCount)]
    if len(names) != 23 or names[:2] != ["Black", "Yellow"] or names[-1] != "Custom colour":
        failures.append(f"the colour rows read {names}")

    if program.poll() is not None:
        failures.append(f"the program ended with {program.returncode}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
