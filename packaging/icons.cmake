# The program's icon in the hicolor theme, one drawing per size, renamed to the
# application id so that the menu entry and the metainfo find it. The 32 px
# drawing is the frame's own window icon.
set(icons ${PROJECT_SOURCE_DIR}/resources/icons)
set(ORBALIS_ICONS
    32 ${icons}/orbalis.png
    48 ${icons}/hicolor/48x48/orbalis.png
    64 ${icons}/hicolor/64x64/orbalis.png
    128 ${icons}/hicolor/128x128/orbalis.png
)
while(ORBALIS_ICONS)
    list(POP_FRONT ORBALIS_ICONS size file)
    install(FILES ${file}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${ORBALIS_APP_ID}.png)
endwhile()
