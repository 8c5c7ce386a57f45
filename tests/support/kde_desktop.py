#!/usr/bin/python3
"""Reads a program's entries and buttons over AT-SPI for tests/support/kde_desktop.cpp.

usage: kde_desktop.py widgets PID
Prints one line per text field and push button of the program with that process id,
top to bottom: role, x, y, width, height (window coordinates: GTK on Wayland knows
no screen coordinates) and the field's text or the button's name, separated by tabs.
Exits 2 when the program is not on the accessibility bus.
"""
import sys

import pyatspi

ROLES = {pyatspi.ROLE_TEXT: 'text', pyatspi.ROLE_ENTRY: 'text', pyatspi.ROLE_PASSWORD_TEXT: 'text',
         pyatspi.ROLE_PUSH_BUTTON: 'button'}


def walk(node, found):
    role = ROLES.get(node.getRole())
    if role:
        e = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        text = node.name or ''
        if role == 'text':
            t = node.queryText()
            text = t.getText(0, t.characterCount)
        found.append((e.y, e.x, role, e.width, e.height, text))
    for child in node:
        if child is not None:
            walk(child, found)


def main():
    if len(sys.argv) != 3 or sys.argv[1] != 'widgets':
        print(__doc__, file=sys.stderr)
        return 1
    pid = int(sys.argv[2])
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        found = []
        walk(app, found)
        for y, x, role, w, h, text in sorted(found):
            clean = text.replace('\t', ' ').replace('\n', ' ')
            print(f'{role}\t{x}\t{y}\t{w}\t{h}\t{clean}')
        return 0
    return 2


if __name__ == '__main__':
    sys.exit(main())
