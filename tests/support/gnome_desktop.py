#!/usr/bin/python3
# The parts of the headless GNOME desktop of the tests that are simplest over
# AT-SPI: the portal's approval dialog ("Remote desktop") of a remote
# desktop session.
#   gnome_desktop.py dialog TIMEOUT_MS    exit 0 once the dialog is on screen
#   gnome_desktop.py approve TIMEOUT_MS   turn its switch on and press "Share"
#   gnome_desktop.py form PID TIMEOUT_MS  zenity's entries and OK button, as JSON
#                                         boxes relative to its surface
# Run with Debian's /usr/bin/python3 (python3-pyatspi), in the desktop's
# environment. Exit 0 on success, 1 with a line on stderr otherwise.
import json
import sys
import time

import pyatspi

SWITCH = 'Allow remote interaction'
SHARE = 'Share'


def named(node, name):
    # GTK 4 names a button "_Share Share" (mnemonic and label); its label child
    # carries the plain text.
    if node.name == name or node.name.split(' ')[-1] == name:
        return True
    return any(node.getChildAtIndex(i).name == name for i in range(node.childCount))


def find(node, role, name, depth=0):
    # The dialog's tree is a few dozen nodes: a plain walk is fast enough.
    if depth > 30:
        return None
    try:
        if node.getRole() == role and named(node, name) and \
                node.getState().contains(pyatspi.STATE_VISIBLE):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), role, name, depth + 1)
            if found is not None:
                return found
    except Exception:
        # A node that went away while walking: look again next round.
        return None
    return None


def portal_app():
    # The dialog is a GTK 4 window of xdg-desktop-portal-gnome, not the shell's.
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == 'xdg-desktop-portal-gnome':
            return app
    return None


def dialog_controls():
    app = portal_app()
    if app is None:
        return None, None
    return find(app, pyatspi.ROLE_CHECK_BOX, SWITCH), find(app, pyatspi.ROLE_PUSH_BUTTON, SHARE)


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    return False


def wait_until(done, timeout_ms):
    deadline = time.monotonic() + timeout_ms / 1000.0
    while True:
        result = done()
        if result:
            return result
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)


def wait_for_dialog(timeout_ms):
    return wait_until(lambda: all(dialog_controls()), timeout_ms) is not None


def approve(timeout_ms):
    deadline = time.monotonic() + timeout_ms / 1000.0
    left = lambda: max(0, int((deadline - time.monotonic()) * 1000))
    controls = wait_until(lambda: (lambda c: c if all(c) else None)(dialog_controls()), timeout_ms)
    if controls is None:
        return 'no approval dialog'
    switch, share = controls
    if not switch.getState().contains(pyatspi.STATE_CHECKED):
        do_action(switch, 'toggle')
    # "Share" stays insensitive until the switch is on.
    if not wait_until(lambda: share.getState().contains(pyatspi.STATE_SENSITIVE), left()):
        return '"Share" did not become sensitive'
    do_action(share, 'click')
    if not wait_until(lambda: not any(dialog_controls()), left()):
        return 'the approval dialog did not close'
    return None


def walk(node, depth=0):
    yield node
    if depth < 30:
        for i in range(node.childCount):
            yield from walk(node.getChildAtIndex(i), depth + 1)


def form_widgets(pid):
    # GTK 3 on Wayland knows only places relative to its own surface.
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.get_process_id() != pid:
            continue
        entries, ok, focused = [], None, False
        try:
            for node in walk(app):
                role = node.getRole()
                if role not in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON):
                    continue
                e = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
                box = [e.x, e.y, e.width, e.height]
                if role == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_EDITABLE):
                    entries.append(box)
                    focused = focused or node.getState().contains(pyatspi.STATE_FOCUSED)
                elif role == pyatspi.ROLE_PUSH_BUTTON and named(node, 'OK'):
                    ok = box
        except Exception:
            return None
        # Ready for keys and clicks once GTK gave an entry the keyboard focus.
        if ok is None or not entries or ok[2] <= 0 or not focused:
            return None
        return {'entries': sorted(entries, key=lambda b: (b[1], b[0])), 'ok': ok}
    return None


def main(argv):
    if len(argv) == 4 and argv[1] == 'form':
        found = wait_until(lambda: form_widgets(int(argv[2])), int(argv[3]))
        if found is None:
            print('no zenity form of process %s' % argv[2], file=sys.stderr)
            return 1
        print(json.dumps(found))
        return 0
    if len(argv) != 3 or argv[1] not in ('dialog', 'approve'):
        print('usage: gnome_desktop.py dialog|approve TIMEOUT_MS | form PID TIMEOUT_MS', file=sys.stderr)
        return 2
    timeout_ms = int(argv[2])
    if argv[1] == 'dialog':
        if wait_for_dialog(timeout_ms):
            return 0
        print('no approval dialog', file=sys.stderr)
        return 1
    problem = approve(timeout_ms)
    if problem:
        print(problem, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
