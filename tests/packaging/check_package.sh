#!/usr/bin/env bash
# check_package.sh BUILD_DIR APP_ID VERSION
# Builds the Debian package with cpack into a scratch folder and checks it: its
# name and version, the libraries it depends on (worked out from the binaries), the
# files it holds and their owner, and lintian finds no error in it.
set -euo pipefail
build=$1 APP_ID=$2 version=$3
here=$(dirname "$0")
source "$here/installed_files.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    exit 1
}
deb=$out/vellora-manager_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { fail "no $deb"; ls "$out" >&2; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = vellora-manager ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version: $(dpkg-deb -f "$deb" Version)"

# One name per dependency, versions and alternatives aside.
depends=$(dpkg-deb -f "$deb" Depends)
mapfile -t names < <(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$')
for wanted in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libsqlite3-0 libyaml-cpp0.7 libxcb1 libxcb-xtest0 libxcb-xkb1 \
              libxkbcommon0 libxkbcommon-x11-0 qt6-wayland; do
    printf '%s\n' "${names[@]}" | grep -qx "$wanted" || fail "Depends lacks $wanted: $depends"
done

# Owner and path of every entry.
contents=$(dpkg-deb --contents "$deb" | awk '{ print $2, $6 }')
paths=$(awk '{ print $2 }' <<<"$contents")
for file in "${installed_files[@]}"; do
    grep -qxF "./$file" <<<"$paths" || fail "not in the package: /$file"
done
awk '$1 != "root/root"' <<<"$contents" | grep . && fail "entries not owned by root"
grep -vxE '\./|\./usr/.*' <<<"$paths" && fail "entries outside /usr"

# Errors fail; warnings are shown so that they are seen.
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges') || true
[ -z "$report" ] || echo "$report"
grep -q '^E: ' <<<"$report" && fail "lintian found errors"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "$(basename "$deb") holds ${#installed_files[@]} files, depends on: $depends"
