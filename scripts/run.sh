#!/usr/bin/env bash
# Sets everything up, builds and starts the program.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
# Said before anything is installed or built.
if ! has_display; then
    cat >&2 <<'END'
No display to show the window on: DISPLAY and WAYLAND_DISPLAY are unset.
On a machine without a desktop, scripts/try-headless.sh starts the program on a
private X display with a window manager and saves a screenshot of its window.
From an ssh session, "ssh -X" brings the window to your own desktop.
END
    exit 1
fi
install_missing_packages packages-run.txt
build_main
exec "$top/build/src/app/vellora-manager" "$@"
