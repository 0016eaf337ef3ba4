#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# debian_build.sh SOURCE FOLDER: builds the Debian source package and the
# binary packages of SOURCE with dpkg-buildpackage into FOLDER, as
# `make package` does, and prints their checksums. The build runs the quick
# tests under dh_auto_test. Exits 77 (skipped) where debhelper is not installed.
set -eu
source_dir=$1 out=$2
. "$(dirname "$0")/debian_tools.sh"

rm -rf "$out"
mkdir -p "$out"
log=$out.log
umask 022
unset DEB_BUILD_OPTIONS DEB_BUILD_PROFILES
if ! "$source_dir/scripts/build-deb" "$out" >"$log" 2>&1; then
    tail -60 "$log"
    echo "FAIL: dpkg-buildpackage did not build the packages (the whole log: $log)"
    exit 1
fi
arch=$(dpkg --print-architecture)
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
for file in "orbalis_$version.dsc" "orbalis_$version.tar.xz" "orbalis_${version}_$arch.deb" \
            "orbalis-dbgsym_${version}_$arch.deb"; do
    [ -f "$out/$file" ] || { ls -l "$out"; echo "FAIL: the build left no $file"; exit 1; }
done
grep -q '100% tests passed' "$log" || { echo "FAIL: no tests ran under dh_auto_test"; exit 1; }
# shellcheck disable=SC2046 # one file a word
(cd "$out" && sha256sum $(debian_outputs "$out"))
echo "PASS: the source package, the package and its debugging symbols"
