#!/usr/bin/env bash
# check_bare_root.sh BUILD_DIR APP_ID VERSION
# Installs the Debian package on a bare Debian 12 root (debootstrap's minbase, kept
# in a cache folder) with nothing but what the package pulls in, and starts it there
# under a headless sway, which must show its window as a native Wayland client.
# Then, with Qt's Wayland plugin taken away, a start goes on on an X display and
# says so, and one without an X display ends with status 1 and the reason.
# Exits 77 (skipped, with a line "SKIP: install_on_bare_root: why") when it cannot
# run here: not root, no debootstrap, or no Debian archive to install from.
set -euo pipefail
build=$1 APP_ID=$2 version=$3
name=install_on_bare_root
cache=${VELLORA_BARE_ROOT_CACHE:-/var/cache/vellora-manager-tests/bookworm-minbase}

skip() { echo "SKIP: $name: $*"; exit 77; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ "$(id -u)" -eq 0 ] || skip "needs root (debootstrap, chroot)"
for tool in debootstrap chroot setpriv sway swaymsg Xvfb xdotool cpack; do
    command -v "$tool" >/dev/null || skip "needs $tool"
done

work=$(mktemp -d /var/tmp/vellora-bare-root.XXXXXX)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    mountpoint -q "$work/root/proc" && umount "$work/root/proc"
    rm -rf "$work"
}
trap cleanup EXIT

seconds() { echo $(($(date +%s) - $1)); }

# The bare root, made once (about half a minute) and copied for each run.
if [ ! -f "$cache/.complete" ]; then
    started=$(date +%s)
    rm -rf "$cache.new" && mkdir -p "$(dirname "$cache")"
    if ! debootstrap --variant=minbase bookworm "$cache.new" http://deb.debian.org/debian >"$work/debootstrap.log" 2>&1; then
        tail -5 "$work/debootstrap.log"
        rm -rf "$cache.new"
        skip "debootstrap could not make a Debian 12 root (no network or archive?): $(tail -1 "$work/debootstrap.log")"
    fi
    touch "$cache.new/.complete"
    rm -rf "$cache" && mv "$cache.new" "$cache"
    echo "made the bare root $cache in $(seconds "$started") s"
fi

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    exit 1
}
deb=$work/package/vellora-manager_${version}_$(dpkg --print-architecture).deb

root=$work/root
cp -a "$cache" "$root"
# sway and the program run as nobody, under a runtime folder inside the root.
chmod 755 "$work" "$root"
mount -t proc proc "$root/proc" || echo "no /proc in the root: going on without it"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

# apt-get update says most of what it could not fetch as warnings only.
unreachable() {
    grep -E 'Failed to fetch|Failed getting release|Temporary failure resolving|Could not resolve|Unable to connect|Could not connect' \
        "$work/apt.log" | tail -1
}
started=$(date +%s)
in_root apt-get update -qq >"$work/apt.log" 2>&1 || true
[ -z "$(unreachable)" ] || skip "the bare root reaches no Debian archive: $(unreachable)"
if ! in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >>"$work/apt.log" 2>&1; then
    [ -z "$(unreachable)" ] || skip "the bare root reaches no Debian archive: $(unreachable)"
    tail -20 "$work/apt.log" >&2
    fail "apt-get install of the package on the bare root failed"
    exit 1
fi
echo "apt-get install of $(basename "$deb") on the bare root: $(seconds "$started") s," \
     "$(in_root dpkg-query -W -f='${Status}\n' | grep -c 'install ok installed') packages in all"
in_root dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q 'install ok installed' ||
    fail "the package did not pull in qt6-wayland"

runtime=/run/vellora-test
mkdir -p "$root$runtime" "$root/tmp/home"
chown 65534:65534 "$root$runtime" "$root/tmp/home"
chmod 700 "$root$runtime"
cat >"$work/sway.conf" <<'END'
output HEADLESS-1 resolution 1280x1024 position 0 0
xwayland disable
END
chmod 644 "$work/sway.conf"
env -i PATH=/usr/bin:/bin HOME=/tmp XDG_RUNTIME_DIR="$root$runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    setpriv --reuid=65534 --regid=65534 --clear-groups -- sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
pids+=($!)

# wait_until SECONDS COMMAND...
wait_until() {
    local tries=$(($1 * 5))
    shift
    while ((tries-- > 0)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}
socket_named() { ls "$root$runtime" | grep -E "^$1" | grep -v '\.lock$' | head -1; }
wait_until 15 sh -c "ls '$root$runtime' | grep -q sway-ipc" || { cat "$work/sway.log" >&2; fail "sway did not start"; exit 1; }
wait_until 15 sh -c "ls '$root$runtime' | grep -v lock | grep -q '^wayland-'" || { fail "sway made no Wayland socket"; exit 1; }
wayland=$(socket_named wayland-)
swaysock=$root$runtime/$(socket_named sway-ipc)

# start_program LOG ENV...: the installed program as the user nobody, in the root.
start_program() {
    local log=$1
    shift
    chroot "$root" setpriv --reuid=65534 --regid=65534 --clear-groups -- \
        env -i PATH=/usr/bin:/bin HOME=/tmp/home XDG_RUNTIME_DIR=$runtime "$@" /usr/bin/vellora-manager >"$log" 2>&1 &
    program=$!
    pids+=($program)
}
stop_program() {
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
}
native_window() {
    swaymsg -s "$swaysock" -t get_tree -r |
        grep -q "\"app_id\": \"$APP_ID\"" &&
        swaymsg -s "$swaysock" -t get_tree -r | grep -q '"shell": "xdg_shell"'
}

started=$(date +%s)
start_program "$work/wayland.log" WAYLAND_DISPLAY="$wayland" XDG_SESSION_TYPE=wayland
if wait_until 30 native_window; then
    echo "its window shows on the headless sway as a native Wayland client ($APP_ID) after $(seconds "$started") s"
else
    fail "no native Wayland window of $APP_ID on sway: $(cat "$work/wayland.log")"
fi
stop_program

# Qt's Wayland plugin taken away, as on a machine that lacks it.
in_root dpkg -r --force-depends qt6-wayland >/dev/null 2>&1
exec {display_fd}< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r -t 20 number <&"$display_fd" || { fail "Xvfb did not start"; exit 1; }
start_program "$work/fallback.log" WAYLAND_DISPLAY="$wayland" XDG_SESSION_TYPE=wayland DISPLAY=":$number"
if wait_until 30 env DISPLAY=":$number" xdotool search --name '^Vellora Manager$'; then
    echo "without the Wayland plugin its window shows on the X display :$number"
else
    fail "without the Wayland plugin no window on the X display: $(cat "$work/fallback.log")"
fi
grep -qF 'vellora-manager: the Qt platform plugin "wayland" is missing (Debian package qt6-wayland): starting on X11' \
    "$work/fallback.log" || fail "the fall-back to X11 was not said: $(cat "$work/fallback.log")"
stop_program

status=0
chroot "$root" setpriv --reuid=65534 --regid=65534 --clear-groups -- \
    env -i PATH=/usr/bin:/bin HOME=/tmp/home XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY="$wayland" XDG_SESSION_TYPE=wayland \
    /usr/bin/vellora-manager >"$work/none.log" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "without the Wayland plugin nor an X display: status $status, not 1: $(cat "$work/none.log")"
grep -qF 'there is no X display (DISPLAY) to start on instead' "$work/none.log" ||
    fail "without the Wayland plugin nor an X display the reason was not said: $(cat "$work/none.log")"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "the package installs on a bare Debian 12 root and starts there on Wayland, or on X11 without Qt's Wayland plugin"
