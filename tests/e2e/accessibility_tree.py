#!/usr/bin/python3
"""The window as a screen reader sees it over AT-SPI, step by step.

Run inside a private D-Bus session (dbus-run-session): starts Xvfb, the accessibility bus and the
program, then reads the window's tree with pyatspi and moves through the wizard with the buttons'
own Press actions, as a screen reader user does. Given a catalogue, the program runs in its
language, every name is expected as the catalogue translates it, and a picture that cannot be
read must be told in that language too.
Usage: accessibility_tree.py <program> [<catalogue.ts>]
"""

import os
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

PROGRAM = sys.argv[1]
CATALOGUE = sys.argv[2] if len(sys.argv) > 2 else None


def read_catalogue(path):
    """The catalogue's language and its finished translations, by English text."""
    root = ElementTree.parse(path).getroot()
    translations = {}
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation.get("type") is None and translation.text:
            translations[message.findtext("source")] = translation.text
    return root.get("language"), translations


LANGUAGE, TRANSLATIONS = read_catalogue(CATALOGUE) if CATALOGUE else ("en", {})


def say(text):
    """The text as the program says it in the language it runs in."""
    if text in TRANSLATIONS:
        return TRANSLATIONS[text]
    # The caption step's instruction reads its two lines as one.
    first, dot, second = text.partition(". ")
    if dot and first in TRANSLATIONS:
        return TRANSLATIONS[first] + dot + say(second)
    return text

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


def translated(steps):
    return [{(role, say(name)) for role, name in step} for step in steps]


def main():
    server, display = start_xvfb()
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    home = tempfile.TemporaryDirectory()
    os.chmod(home.name, 0o700)
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home.name,
                       XDG_RUNTIME_DIR=home.name, XDG_CONFIG_HOME=home.name + "/.config",
                       LANGUAGE=LANGUAGE)
    environment.pop("WAYLAND_DISPLAY", None)
    try:
        program = subprocess.Popen([PROGRAM], env=environment, cwd=home.name)
        try:
            failures = check(program)
        finally:
            program.kill()
            program.wait()
        if CATALOGUE:
            # A file that is no picture: the window's message in the program's language.
            damaged = os.path.join(home.name, "photo.png")
            with open(damaged, "w") as text:
                text.write("no picture\n")
            program = subprocess.Popen([PROGRAM, damaged], env=environment, cwd=home.name)
            try:
                failures += check_message(damaged)
            finally:
                program.kill()
                program.wait()
        for failure in failures:
            print(failure, file=sys.stderr)
        return 1 if failures else 0
    finally:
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
        return ["the window did not appear on the accessibility bus"]
    failures = []

    def shown():
        return {(child.getRoleName(), child.name) for child in frame
                if child.getState().contains(pyatspi.STATE_SHOWING)}

    def named(role, name):
        return next(child for child in frame
                    if (child.getRoleName(), child.name) == (role, name)
                    and child.getState().contains(pyatspi.STATE_SHOWING))

    def press(role, name):
        actions = named(role, say(name)).queryAction()
        index = [actions.getName(i) for i in range(actions.nActions)].index("Press")
        actions.doAction(index)

    if frame.getRoleName() != "frame":
        failures.append(f"the window's role is {frame.getRoleName()}")
    for step, expected in enumerate(translated(STEPS)):
        if step:
            press("push button", "Next")
        if wait_for(lambda: shown() == expected, 10) != True:
            actual = shown()
            failures.append(f"step {step}: missing {sorted(expected - actual)}, "
                            f"unexpected {sorted(actual - expected)}")
        if step == 1:
            states = named("radio button", say("Stamp with white border")).getState()
            if not states.contains(pyatspi.STATE_CHECKED):
                failures.append("the white-border option is not checked at step 1")
        if step == 0:
            back = named("push button", say("Back")).getState()
            if back.contains(pyatspi.STATE_ENABLED):
                failures.append("Back is not unavailable at step 0")

    size = named("slider", say("Type size")).queryValue()
    if size.currentValue != 16 or size.minimumValue != 5 or size.maximumValue != 50:
        failures.append(f"the size slider reads {size.currentValue} in "
                        f"{size.minimumValue}..{size.maximumValue}")
    colours = named("combo box", say("Black"))[0]
    names = [colours[i].name for i in range(colours.childCount)]
    if len(names) != 23 or names[:2] != [say("Black"), say("Yellow")] \
            or names[-1] != say("Custom colour"):
        failures.append(f"the colour rows read {names}")

    if program.poll() is not None:
        failures.append(f"the program ended with {program.returncode}")
    return failures


def check_message(path):
    import pyatspi

    expected = say("Cannot read the picture %1: it is damaged or not a %2 file.")
    expected = expected.replace("%1", path).replace("%2", "PNG")

    def texts(accessible, depth=0):
        if accessible is None or depth > 6:
            return
        yield accessible.name
        for child in accessible:
            yield from texts(child, depth + 1)

    def message():
        desktop = pyatspi.Registry.getDesktop(0)
        return any(expected in text for application in desktop for text in texts(application)
                   if text)

    if not wait_for(message, 15):
        return [f"no message reads {expected!r}"]
    return []


if __name__ == "__main__":
    sys.exit(main())
