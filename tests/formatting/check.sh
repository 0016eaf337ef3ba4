#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tests/formatting/check.sh SOURCE: fails, naming each place, where a C or C++
# file of the tree is not as .clang-format writes it; `make format` writes
# them so. The tree is written by clang-format 14, Debian 12's: other versions
# break some lines otherwise, so without that one nothing is checked (77).
set -eu
cd "$1"
tool=
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null 2>&1 \
        && "$candidate" --version | grep -q ' version 14\.'; then
        tool=$candidate
        break
    fi
done
if [ -z "$tool" ]; then
    echo "formatting: clang-format 14 is not installed; not checked"
    exit 77
fi
find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) \
    | sort | xargs "$tool" --style=file --dry-run -Werror
