# Installing the game (cmake --install BUILD --prefix PREFIX) and packaging it for Debian (cpack -G DEB).
#
#   PREFIX/bin/brannok                                   the program
#   PREFIX/share/brannok/data/                           its content (found from the program's folder)
#   PREFIX/share/applications/BRANNOK_APP_ID.desktop     the menu entry
#   PREFIX/share/icons/hicolor/SIZExSIZE/apps/ID.png     the icon, drawn by the game's art at build time
#   PREFIX/share/metainfo/BRANNOK_APP_ID.metainfo.xml    the software centres' description
#   PREFIX/share/man/man6/brannok.6                      the manual page
#
# The program looks for its content at ../share/brannok/data from its own folder, so the folders stay
# fixed whatever the prefix.

set(BRANNOK_APP_ID org.brannok.Brannok)
# The day of this version's release, shown by the metainfo and the manual page.
set(BRANNOK_RELEASE_DATE 2027-01-03)
set(BRANNOK_ICON_SIZES 16 24 32 48 64 128 256 512)
set(BRANNOK_MAINTAINER "Brannok developers <brannok@example.org>" CACHE STRING
  "The maintainer a Debian package names")

# A build tree plays from the source's content: `data` beside the program.
if(NOT EXISTS ${CMAKE_BINARY_DIR}/data)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data SYMBOLIC)
endif()

# The icons, painted by the game's own art code.
add_executable(brannok_icons src/tools/IconsMain.cpp)
target_compile_options(brannok_icons PRIVATE ${BRANNOK_WARNINGS})
target_link_libraries(brannok_icons PRIVATE brannok_game)
set(icon_theme ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_files)
foreach(size ${BRANNOK_ICON_SIZES})
  list(APPEND icon_files ${icon_theme}/${size}x${size}/apps/${BRANNOK_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:brannok_icons> ${BRANNOK_APP_ID} ${icon_theme} ${BRANNOK_ICON_SIZES}
  DEPENDS brannok_icons
  COMMENT "Drawing the application icons")
add_custom_target(brannok_icon_files ALL DEPENDS ${icon_files})

configure_file(packaging/${BRANNOK_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${BRANNOK_APP_ID}.metainfo.xml
  @ONLY)
configure_file(packaging/brannok.6.in ${CMAKE_BINARY_DIR}/brannok.6 @ONLY)

install(TARGETS brannok RUNTIME DESTINATION bin)
install(DIRECTORY data/ DESTINATION share/brannok/data FILES_MATCHING PATTERN "*.json")
install(FILES packaging/${BRANNOK_APP_ID}.desktop DESTINATION share/applications)
install(DIRECTORY ${icon_theme} DESTINATION share/icons)
install(FILES ${CMAKE_BINARY_DIR}/${BRANNOK_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/brannok.6 DESTINATION share/man/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brannok)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle mining game")
set(CPACK_PACKAGE_DESCRIPTION [=[Tap the block in front of you to swing your pickaxe; broken blocks give
experience, money, resources, keys, runes, boosters and geodes. Experience
opens deeper caves, money buys pickaxe levels, and a rebirth trades the run
for permanent upgrades. Plays with the mouse, a touch screen, the keyboard or
a gamepad.]=])
set(CPACK_PACKAGE_CONTACT ${BRANNOK_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links come from dpkg-shlibdeps; the font is read from the system's folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Opening the privacy policy and the store page goes through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
