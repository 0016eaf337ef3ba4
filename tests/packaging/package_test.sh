#!/bin/bash
# package_test.sh SOURCE SCRATCH VERSION: builds the Debian package from
# SOURCE with the prefix /usr and Debian's hardening flags in SCRATCH, checks
# it with lintian, unpacks it there, checks what it holds, and runs the
# unpacked program from the folder its menu entry names, and from an empty
# folder, where it reads the installed data file.
# Exits 77 (skipped) only where a tool it needs is not installed.
set -euo pipefail
source_dir=$1 scratch=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
id=org.example.Orbalis

for tool in ninja dpkg-deb dpkg-shlibdeps dpkg-buildflags lintian readelf file Xvfb openbox xdotool xprop dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

fail() { echo "FAIL: $*"; exit 1; }
field() { dpkg-deb --field "$deb" "$1"; }

rm -rf "$scratch"
mkdir -p "$scratch"
# The package's own build settings, from its preset, in a folder of the test's.
(cd "$source_dir" && cmake --preset package -B "$scratch/build") >"$scratch/configure.log" 2>&1 \
    || { cat "$scratch/configure.log"; fail "configuring the package build"; }
cmake --build "$scratch/build" --target package -j "$(nproc)" >"$scratch/build.log" 2>&1 \
    || { tail -40 "$scratch/build.log"; fail "building the package"; }

deb=$scratch/build/orbalis_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $deb"
[ "$(field Package)" = orbalis ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version)"
# Outputs are taken whole before grep -q reads them: a pipe that grep closes
# early would fail the whole pipeline under pipefail.
description=$(field Description)
[ "$(sed -n 2p <<<"$description")" != " $(head -1 <<<"$description")" ] \
    || fail "the description repeats its synopsis"
depends=$(field Depends)
for needed in fonts-liberation fonts-dejavu-core libqt6widgets6 libc6; do
    grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -q ' md5sums' <<<"$(dpkg-deb --info "$deb")" || fail "no md5sums in the package"
# Lintian shows its hardening tags only among the informational ones (-I).
tags=$(lintian -I --pedantic --tag-display-limit 0 "$deb" 2>/dev/null || true)
[ -n "$tags" ] && printf 'lintian: %s\n' "$tags"
hardening=$(grep 'hardening-' <<<"$tags" || true)
[ -z "$hardening" ] || fail "lintian finds the package unhardened: $hardening"
outside=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '^\./usr/\|^\./$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

root=$scratch/root
dpkg-deb --extract "$deb" "$root"
entry=$root/usr/share/applications/$id.desktop
[ -f "$entry" ] || fail "no menu entry $entry"
desktop-file-validate "$entry" || fail "the menu entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null \
    || fail "the metainfo does not validate"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "the metainfo has no release $version"

folder=$(sed -n 's/^Path=//p' "$entry")
program=$(sed -n 's/^Exec=//p' "$entry")
[ -f "$root$folder/econf.db" ] || fail "Path=$folder holds no econf.db"
cmp -s "$root$folder/econf.db" "$source_dir/data/econf.db" || fail "the packaged econf.db differs from data/econf.db"
[ -x "$root/usr/bin/$program" ] || fail "Exec=$program is not in /usr/bin"
grep -q ', stripped' <<<"$(file "$root/usr/bin/$program")" || fail "the program is not stripped"
dynamic=$(readelf -d "$root/usr/bin/$program")
grep -q 'R\(UN\)\?PATH' <<<"$dynamic" && fail "the installed program carries a library search path"
grep -q 'BIND_NOW\|FLAGS_1.*NOW' <<<"$dynamic" || fail "the installed program is not bound at once"
for size in 32 48 64 128; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    grep -q "PNG image data, $size x $size" <<<"$(file "$icon")" || fail "no $size px icon at $icon"
done
gzip -t "$root/usr/share/man/man1/orbalis.1.gz" || fail "no compressed manual page"
[ -f "$root/usr/share/doc/orbalis/copyright" ] || fail "no copyright file"

/usr/bin/python3 "$here/run_unpacked.py" --program "$root/usr/bin/$program" --folder "$root$folder" --lines 111
# Started from an empty folder, as from a terminal in the home folder: the data
# file comes from the data folders, here those of the unpacked package.
mkdir -p "$scratch/anywhere" "$scratch/empty-data-home"
/usr/bin/python3 "$here/run_unpacked.py" --program "$root/usr/bin/$program" --folder "$scratch/anywhere" \
    --lines 111 --env "XDG_DATA_DIRS=$root/usr/share" --env "XDG_DATA_HOME=$scratch/empty-data-home"
echo "PASS: the package installs a program that runs from its menu entry's folder and from anywhere"
