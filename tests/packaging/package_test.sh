#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_test.sh SOURCE BUILDS SCRATCH VERSION: checks the Debian package that
# debian_build.sh built from SOURCE into BUILDS: its fields, lintian's verdict
# on it and on the source package, what it holds, and the unpacked program,
# run under Xvfb from an empty folder as the menu entry and a terminal in the
# home folder start it, where it reads the installed data file, and from a
# folder that holds a teacher's own econf.db, which it reads instead.
# Exits 77 (skipped) only where a tool it needs is not installed.
set -euo pipefail
source_dir=$1 builds=$2 scratch=$3 version=$4
here=$(cd "$(dirname "$0")" && pwd)
id=org.example.Orbalis

for tool in dpkg-deb lintian readelf file Xvfb openbox xdotool xprop dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
. "$here/debian_tools.sh"

fail() { echo "FAIL: $*"; exit 1; }
field() { dpkg-deb --field "$deb" "$1"; }

rm -rf "$scratch"
mkdir -p "$scratch"
arch=$(dpkg --print-architecture)
deb=$builds/orbalis_${version}_$arch.deb
[ -f "$deb" ] || fail "no package $deb (debian_build makes it)"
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
# Lintian shows its hardening tags only among the informational ones (-I);
# the .changes file names the source package, the package and its debugging
# symbols. Lintian has nothing to say on any of them.
changes=$builds/orbalis_${version}_$arch.changes
[ -f "$changes" ] || fail "no $changes"
tags=$(lintian -I --pedantic --tag-display-limit 0 "$changes" 2>"$scratch/lintian.err") \
    || fail "lintian failed: $tags $(cat "$scratch/lintian.err")"
[ -z "$tags" ] || fail "lintian: $tags"
# Whatever the umask of the build, folders and programs are rwxr-xr-x and
# other files rw-r--r--, all root's.
odd=$(dpkg-deb --contents "$deb" | grep -v '^\(drwxr-xr-x\|-rwxr-xr-x\|-rw-r--r--\) root/root ' || true)
[ -z "$odd" ] || fail "entries with other permissions or owners: $odd"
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

# No Path=: the desktop starts the program in the home folder, as a terminal
# opens there, so that both read the same econf.db.
grep -q '^Path=' "$entry" && fail "the menu entry names a working folder: $(grep '^Path=' "$entry")"
program=$(sed -n 's/^Exec=//p' "$entry")
installed_data=$root/usr/share/orbalis/econf.db
cmp -s "$installed_data" "$source_dir/data/econf.db" || fail "the packaged econf.db differs from data/econf.db"
[ -x "$root/usr/bin/$program" ] || fail "Exec=$program is not in /usr/bin"
grep -q ', stripped' <<<"$(file "$root/usr/bin/$program")" || fail "the program is not stripped"
grep -q '\.comment' <<<"$(readelf -S "$root/usr/bin/$program")" && fail "the program keeps its .comment section"
dynamic=$(readelf -d "$root/usr/bin/$program")
grep -q 'R\(UN\)\?PATH' <<<"$dynamic" && fail "the installed program carries a library search path"
grep -q 'BIND_NOW\|FLAGS_1.*NOW' <<<"$dynamic" || fail "the installed program is not bound at once"
for size in 16 22 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    grep -q "PNG image data, $size x $size" <<<"$(file "$icon")" || fail "no $size px icon at $icon"
done
icon=$root/usr/share/icons/hicolor/scalable/apps/$id.svg
grep -q "SVG Scalable Vector Graphics image" <<<"$(file "$icon")" || fail "no scalable icon at $icon"
gzip -t "$root/usr/share/man/man1/orbalis.1.gz" || fail "no compressed manual page"
[ -f "$root/usr/share/doc/orbalis/copyright" ] || fail "no copyright file"

# Started from an empty folder, as from the menu or a terminal in the home
# folder: the data file comes from the data folders, here those of the
# unpacked package.
data_folders=(--env "XDG_DATA_DIRS=$root/usr/share" --env "XDG_DATA_HOME=$scratch/empty-data-home")
mkdir -p "$scratch/home" "$scratch/empty-data-home" "$scratch/teacher"
/usr/bin/python3 "$here/run_unpacked.py" --program "$root/usr/bin/$program" --folder "$scratch/home" \
    --lines 111 "${data_folders[@]}"
# A teacher's own file in the folder it starts from comes first.
head -3 "$installed_data" >"$scratch/teacher/econf.db"
/usr/bin/python3 "$here/run_unpacked.py" --program "$root/usr/bin/$program" --folder "$scratch/teacher" \
    --lines 3 "${data_folders[@]}"
echo "PASS: the package installs a program that reads the installed data file, or a teacher's own"
