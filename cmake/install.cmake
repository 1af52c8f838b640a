# What `cmake --install` puts where, and the Debian package that CPack makes of it:
#
#   bin/whirlsteel                                  the program
#   share/whirlsteel/data/                          the content folder
#   share/whirlsteel/built/                         what the build made of it (music, maps, tables,
#                                                   baked sprites)
#   share/applications/whirlsteel.desktop           the desktop entry
#   share/icons/hicolor/<N>x<N>/apps/whirlsteel.png the icon, drawn from its SVG at build time
#   share/icons/hicolor/scalable/apps/whirlsteel.svg
#
# The program finds its content relative to its own file (engine/assets/installed_content.h),
# so the prefix can be anywhere; saves and settings stay in the user's folders.
include(GNUInstallDirs)

set(WS_INSTALL_CONTENT_DIR "${CMAKE_INSTALL_DATADIR}/whirlsteel")
file(RELATIVE_PATH WS_INSTALLED_CONTENT_RELATIVE "/${CMAKE_INSTALL_BINDIR}" "/${WS_INSTALL_CONTENT_DIR}")
target_compile_definitions(engine_assets PRIVATE WS_INSTALLED_CONTENT_DIR="${WS_INSTALLED_CONTENT_RELATIVE}")

# The icon's pictures, drawn by the engine's own SVG rasteriser, as the game draws its art.
set(WS_ICON_SVG "${PROJECT_SOURCE_DIR}/dist/whirlsteel.svg")
set(WS_ICON_SIZES 32 48 64 128 256)
add_executable(render_icon tools/render_icon.cpp)
target_compile_options(render_icon PRIVATE ${WS_WARNINGS})
target_link_libraries(render_icon PRIVATE engine_gfx)
set(icon_pictures)
foreach(size ${WS_ICON_SIZES})
    set(picture "${PROJECT_BINARY_DIR}/icons/${size}x${size}/whirlsteel.png")
    add_custom_command(
        OUTPUT "${picture}"
        COMMAND render_icon "${WS_ICON_SVG}" ${size} "${picture}"
        DEPENDS render_icon "${WS_ICON_SVG}"
        COMMENT "Drawing the ${size} px icon"
        VERBATIM)
    list(APPEND icon_pictures "${picture}")
    install(FILES "${picture}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(desktop_icon DEPENDS ${icon_pictures})
# Built with the program, so that installing after `--target whirlsteel` finds the pictures.
add_dependencies(whirlsteel desktop_icon)

install(TARGETS whirlsteel RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/data/" DESTINATION "${WS_INSTALL_CONTENT_DIR}/data")
install(DIRECTORY "${WS_RENDERED_DATA_DIR}/" DESTINATION "${WS_INSTALL_CONTENT_DIR}/built")
install(FILES dist/whirlsteel.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${WS_ICON_SVG}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# The Debian package: `cpack --config build/release/CPackConfig.cmake -G DEB`. The libraries
# that the program links come from dpkg-shlibdeps; the rest is what it opens at run time: the
# GL drivers, through SDL, and the fonts of every family's chain (data/Fonts/Fonts.json), from
# the system's font folders: a missing one is an error at start.
set(WS_PACKAGE_MAINTAINER "Whirlsteel developers <developers@whirlsteel.invalid>"
    CACHE STRING "The Debian package's Maintainer field")
set(CPACK_PACKAGE_NAME whirlsteel)
set(CPACK_PACKAGE_VENDOR "Whirlsteel developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Action roguelike with a hero of orbiting blades")
set(CPACK_PACKAGE_DESCRIPTION "A single-player 3D action roguelike: a hero with orbiting blades fights \
through chapters of arenas; a lobby holds gear, talents, shop and tasks.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY whirlsteel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WS_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1-mesa-dri, libegl1, libegl-mesa0, libgles2, fonts-dosis, fonts-league-spartan, fonts-wqy-microhei")
include(CPack)
