#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# on_xvfb.sh COMMAND...: runs COMMAND on an X display of its own, a fresh Xvfb
# that picks its own display number, so that tests run side by side never
# share one. Exits 77 (skipped) where Xvfb is not installed.
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed (package xvfb): skipped"
    exit 77
fi
folder=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$folder"' EXIT
while [ ! -s "$folder/display" ]; do
    if ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb did not start"
        exit 1
    fi
    sleep 0.05
done
DISPLAY=:$(cat "$folder/display") "$@"
