# `cmake --build <dir> --target package` makes <dir>/orbalis_<version>_<arch>.deb
# from the install rules. Configure with -DCMAKE_INSTALL_PREFIX=/usr for a
# package that installs where Debian's menus and icon themes look.
orbalis_install_compressed(${CMAKE_CURRENT_SOURCE_DIR}/changelog ${CMAKE_INSTALL_DOCDIR})
install(FILES copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbalis)
set(CPACK_PACKAGE_VENDOR "The Orbalis authors")
set(CPACK_PACKAGE_CONTACT "The Orbalis authors <orbalis@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "periodic table and properties of the elements for school chemistry")
set(CPACK_PACKAGE_HOMEPAGE_URL https://orbalis.example.org/)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
configure_file(cpack-options.cmake.in cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-options.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Orbalis authors <orbalis@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program names Times New Roman, Arial and a fixed-pitch face and falls
# back to these; shlibdeps finds the Qt libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# CPack puts the summary before this as the synopsis line.
set(CPACK_PACKAGE_DESCRIPTION
"Orbalis is a small desktop reference program for chemistry lessons. From
its View menu it opens three figures: an interactive periodic table of 111
elements that shows each element's facts on the colour of its class and adds
up atomic masses into the mass of a formula; a listing of the properties of
free atoms (atomic mass, covalent radius, electron configuration); and the
trends of electronegativity and atomic radius across the table.")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "\\\\.swp$")

include(CPack)
