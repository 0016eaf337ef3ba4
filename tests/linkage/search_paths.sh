#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# search_paths.sh BINARY...: fails when a binary's dynamic section names a
# library search path (RPATH or RUNPATH) with an empty or relative entry. The
# loader reads such an entry against the folder the program is started from,
# so a library left there would run inside the program. $ORIGIN-based entries
# are the binary's own folder and pass. Exits 77 (skipped) without readelf.
command -v readelf >/dev/null 2>&1 || { echo "SKIP: readelf is not installed"; exit 77; }
[ $# -gt 0 ] || { echo "FAIL: no binaries given"; exit 1; }
status=0
for binary in "$@"; do
    [ -f "$binary" ] || { echo "FAIL: $binary was not built"; status=1; continue; }
    paths=$(readelf -d "$binary" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
    [ -n "$paths" ] || continue
    # An entry is bad unless it starts with / or $ORIGIN; the empty entries of
    # "a::b", ":a" and "a:" count as well.
    bad=$(printf '%s\n' "$paths" | awk -F: '{ for (i = 1; i <= NF; i++)
        if ($i !~ /^\// && $i !~ /^\$(ORIGIN|\{ORIGIN\})(\/|$)/) { print "[" $0 "]"; exit } }')
    if [ -n "$bad" ]; then
        echo "FAIL: $binary searches for libraries in $bad"
        status=1
    fi
done
[ $status -eq 0 ] && echo "PASS: $# binaries, none with an empty or relative search path"
exit $status
