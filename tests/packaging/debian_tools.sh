# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the package tests: exits 77 (skipped) where the Debian package
# tools are not installed, and names the folder's packages.
for tool in dpkg-buildpackage dh dpkg-parsechangelog; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (debhelper and dpkg-dev build the package)"
        exit 77
    fi
done

# The files a build leaves that must come out the same every time, one a word.
debian_outputs() {
    (cd "$1" && ls orbalis_*.dsc orbalis_*.tar.xz orbalis_*.deb orbalis-dbgsym_*.deb 2>/dev/null)
}
