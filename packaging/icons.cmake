# The program's icon in the hicolor theme, one drawing per size, renamed to the
# application id so that the menu entry and the metainfo find it.
foreach(size 32 48 64 128)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/orbalis.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${ORBALIS_APP_ID}.png)
endforeach()
