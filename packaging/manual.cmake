# The manual page, with this installation's data folder written in.
configure_file(orbalis.1.in orbalis.1 @ONLY)
orbalis_install_compressed(${CMAKE_CURRENT_BINARY_DIR}/orbalis.1 ${CMAKE_INSTALL_MANDIR}/man1)
