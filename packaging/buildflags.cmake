# With -DORBALIS_DEBIAN_BUILD_FLAGS=ON (the Debian package's build), every
# target is compiled and linked with Debian's hardening flags as
# dpkg-buildflags gives them with all hardening on: fortified functions, the
# stack protector, RELRO and immediate binding.
option(ORBALIS_DEBIAN_BUILD_FLAGS "Build with the flags of dpkg-buildflags (hardening=+all)" OFF)
if(ORBALIS_DEBIAN_BUILD_FLAGS)
    find_program(ORBALIS_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        # Run in the source folder, whose path the flags then map away.
        execute_process(COMMAND ${ORBALIS_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${debian_LDFLAGS}")
    message(STATUS "Debian build flags: ${debian_CPPFLAGS} ${debian_CXXFLAGS} / ${debian_LDFLAGS}")
endif()
