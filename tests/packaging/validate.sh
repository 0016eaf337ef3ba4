#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# validate.sh [--silent] TOOL ARGS...: runs a validator on a file the program
# ships. Exits 77 (skipped) only where TOOL is not installed. With --silent any
# message fails too, for tools that warn without failing.
silent=no
if [ "$1" = "--silent" ]; then silent=yes; shift; fi
if ! command -v "$1" >/dev/null 2>&1; then
    echo "SKIP: $1 is not installed"
    exit 77
fi
output=$("$@" 2>&1)
status=$?
[ -n "$output" ] && printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit "$status"
if [ "$silent" = yes ] && [ -n "$output" ]; then
    echo "FAIL: $1 reported the messages above"
    exit 1
fi
exit 0
