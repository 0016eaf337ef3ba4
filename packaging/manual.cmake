# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page, with this installation's data folder written in. Debian's
# build compresses it, as its policy asks.
configure_file(orbalis.1.in orbalis.1 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orbalis.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
