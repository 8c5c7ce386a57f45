#!/usr/bin/env bash
# Sets everything up, builds and starts the program.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
install_missing_packages
build "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: to run it without a desktop, use: xvfb-run -a scripts/run.sh" >&2
    exit 1
fi
exec "$top/build/src/app/vellora-manager" "$@"
