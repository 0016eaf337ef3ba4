# orbalis_install_compressed(SOURCE DESTINATION): installs SOURCE gzip'd as
# Debian's policy asks for manual pages and changelogs; gzip -n leaves out the
# time stamp so that the package comes out the same on every build.
find_program(ORBALIS_GZIP gzip REQUIRED)

function(orbalis_install_compressed source destination)
    get_filename_component(name ${source} NAME)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${ORBALIS_GZIP} -9 -n -c ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${name}"
        VERBATIM)
    add_custom_target(compressed_${name} ALL DEPENDS ${output})
    install(FILES ${output} DESTINATION ${destination})
endfunction()
