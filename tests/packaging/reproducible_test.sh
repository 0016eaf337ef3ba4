#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# reproducible_test.sh FIRST SECOND: builds the Debian packages again in SECOND
# from FIRST's source package (made by debian_build.sh), unpacked as a fresh
# clone would be: at another path, its files dated now and written under
# umask 0002, without git; and without the tests (nocheck). Every package
# must come out the same as FIRST's to the bit; on a difference diffoscope,
# where installed, shows it. Exits 77 (skipped) where debhelper is not installed.
set -eu
first=$1 second=$2
. "$(dirname "$0")/debian_tools.sh"

[ -n "$(debian_outputs "$first")" ] || { echo "FAIL: no packages in $first to compare with"; exit 1; }
rm -rf "$second"
mkdir -p "$second/checkout"
log=$second.log
umask 0002
unset DEB_BUILD_PROFILES
tar -C "$second/checkout" --no-same-permissions --touch -xJf "$first"/orbalis_*.tar.xz
tree=$(echo "$second"/checkout/*)
if ! DEB_BUILD_OPTIONS=nocheck "$tree/scripts/build-deb" --fresh-times "$second" --build-profiles=nocheck \
        >"$log" 2>&1; then
    tail -60 "$log"
    echo "FAIL: the second build failed (the whole log: $log)"
    exit 1
fi

status=0
for file in $(debian_outputs "$first"); do
    if [ ! -f "$second/$file" ]; then
        echo "FAIL: the second build made no $file"
        status=1
    elif cmp -s "$first/$file" "$second/$file"; then
        echo "same: $(cd "$first" && sha256sum "$file")"
    else
        echo "FAIL: $file differs between $first and $second"
        if command -v diffoscope >/dev/null 2>&1; then
            diffoscope --no-progress "$first/$file" "$second/$file" | head -200 || true
        else
            echo "(diffoscope, where installed, shows how)"
        fi
        status=1
    fi
done
[ $status -eq 0 ] && echo "PASS: two builds in two folders, with other file times and umask, give the same packages"
exit $status
