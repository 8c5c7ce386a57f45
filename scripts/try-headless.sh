#!/usr/bin/env bash
# Tries the program on a machine without a desktop: builds it, starts it on a
# private X display (Xvfb) with a window manager (openbox), saves a screenshot of
# the screen and ends them all.
# Usage: scripts/try-headless.sh [SCREENSHOT.png] [PROGRAM OPTIONS...]
set -euo pipefail
source "$(dirname "$0")/setup.sh"
shot=$(realpath -m "${1:-$top/build/try-headless.png}")
shift $(($# > 0 ? 1 : 0))
install_missing_packages packages-run.txt packages-headless.txt
build_main

pids=()
# Last started, first ended: the program, the window manager, then the display.
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the pipe.
exec {display_fd}< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r -t 20 number <&"$display_fd" || { echo "error: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

openbox >/dev/null 2>&1 &
pids+=($!)
# A window mapped while openbox is still starting may never be shown: wait until
# it announces itself on the root window.
wait_for() { # WHAT COMMAND...
    local what=$1 tries
    shift
    for ((tries = 0; tries < 150; tries++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    echo "error: $what did not show" >&2
    exit 1
}
wait_for openbox sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
"$top/build/src/app/vellora-manager" "$@" &
pids+=($!)

wait_for "the window" xdotool search --onlyvisible --name '^Vellora Manager$'
# Time for the first paint.
sleep 1
import -window root "$shot"
echo "The window on display $DISPLAY: $shot"
