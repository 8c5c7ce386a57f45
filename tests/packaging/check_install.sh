#!/usr/bin/env bash
# check_install.sh BUILD_DIR APP_ID VERSION
# Installs the build under /usr into a scratch DESTDIR and checks what landed there:
# every file in its place, the menu entry and the metainfo valid without a single
# warning, icons of the size their folder says, manual pages that render cleanly,
# and programs that run from there.
set -euo pipefail
build=$1 APP_ID=$2 version=$3
here=$(dirname "$0")
source "$here/installed_files.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

for file in "${installed_files[@]}"; do
    [ -f "$root/$file" ] || fail "not installed: /$file"
done
[ -x "$root/usr/bin/vellora-manager" ] && [ -x "$root/usr/bin/vellora-reg" ] || fail "programs not executable"

desktop=$root/usr/share/applications/$APP_ID.desktop
if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
    fail "desktop-file-validate: $out"
fi
grep -qx "Icon=$APP_ID" "$desktop" || fail "the menu entry does not name the icon $APP_ID"
grep -qx "Exec=vellora-manager" "$desktop" || fail "the menu entry does not start vellora-manager"

metainfo=$root/usr/share/metainfo/$APP_ID.metainfo.xml
# Warnings fail the test as well as errors; pedantic notes and infos do not.
if ! out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || grep -qE '^[EW]: ' <<<"$out"; then
    fail "appstreamcli validate: $out"
fi
grep -q "<id>$APP_ID</id>" "$metainfo" || fail "metainfo id is not $APP_ID"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $APP_ID.desktop"
# Each paragraph and point of the description has one translation per language.
description=$(sed '/<\/description>/q' "$metainfo")
english=$(grep -cE '^\s*<(p|li)>' <<<"$description")
for lang in de fr es ru zh_CN ja; do
    n=$(grep -cE "^\s*<(p|li) xml:lang=\"$lang\">" <<<"$description" || true)
    [ "$n" = "$english" ] || fail "metainfo: $n paragraphs and points in $lang, $english in English"
done
# The newest release comes first and is the one being built.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "newest release in the metainfo is $newest, the build is $version"
newest=$(zcat "$root/usr/share/doc/vellora-manager/changelog.gz" | head -1 | sed -n 's/^vellora-manager (\([^)]*\)).*/\1/p')
[ "$newest" = "$version" ] || fail "newest entry of the changelog is $newest, the build is $version"

for size in "${icon_sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
    [ -f "$png" ] || continue
    kind=$(file -b "$png")
    [[ $kind == "PNG image data, $size x $size,"* ]] || fail "$png: $kind"
done

for page in vellora-manager vellora-reg; do
    gz=$root/usr/share/man/man1/$page.1.gz
    [ -f "$gz" ] || continue
    # man prints its warnings on standard error; any of them is a fault of the page.
    if ! out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$gz" 2>&1 >/dev/null) || [ -n "$out" ]; then
        fail "man $page: $out"
    fi
    zcat "$gz" | grep -q "^\.TH ${page^^} 1 .*\"Vellora Manager $version\"" || fail "$page.1 is not for version $version"
done

out=$(env -i "$root/usr/bin/vellora-manager" --version 2>&1) || fail "installed vellora-manager --version failed: $out"
[[ $out == *"$version"* ]] || fail "installed vellora-manager --version says: $out"
env -i "$root/usr/bin/vellora-reg" --help >/dev/null 2>&1 || fail "installed vellora-reg --help failed"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "the install under /usr holds ${#installed_files[@]} files, all valid"
