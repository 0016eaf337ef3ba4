# SPDX-License-Identifier: GPL-3.0-or-later
# The program's icon in the hicolor theme, at every size panels, menus and
# software centres ask for and as an SVG, all drawn by tools/pictures from one
# drawing and renamed to the application id so that the menu entry and the
# metainfo find it. The 32 px drawing is the frame's own window icon.
set(icons ${PROJECT_SOURCE_DIR}/resources/icons)
set(ORBALIS_ICONS
    16x16 ${icons}/hicolor/16x16/orbalis.png
    22x22 ${icons}/hicolor/22x22/orbalis.png
    24x24 ${icons}/hicolor/24x24/orbalis.png
    32x32 ${icons}/orbalis.png
    48x48 ${icons}/hicolor/48x48/orbalis.png
    64x64 ${icons}/hicolor/64x64/orbalis.png
    128x128 ${icons}/hicolor/128x128/orbalis.png
    256x256 ${icons}/hicolor/256x256/orbalis.png
    scalable ${icons}/hicolor/scalable/orbalis.svg
)
while(ORBALIS_ICONS)
    list(POP_FRONT ORBALIS_ICONS size file)
    get_filename_component(extension ${file} LAST_EXT)
    install(FILES ${file}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
        RENAME ${ORBALIS_APP_ID}${extension})
endwhile()
