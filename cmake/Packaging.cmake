# The Debian package: cpack -G DEB in the build folder gives lunarconv_<version>_amd64.deb,
# installing under /usr.
include(GNUInstallDirs)

install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/lunarconv.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian wants the changelog and the manual page compressed with gzip -n (no timestamp).
foreach(source packaging/changelog packaging/lunarconv.1)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source} VERBATIM)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
                                         ${CMAKE_CURRENT_BINARY_DIR}/lunarconv.1.gz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lunarconv)
set(CPACK_PACKAGE_VENDOR "lunarconv developers")
set(CPACK_PACKAGE_CONTACT "lunarconv developers <lunarconv@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gregorian and Chinese lunar calendar converter")
set(CPACK_PACKAGE_DESCRIPTION "A small Traditional Chinese window (中西曆轉換) that
converts dates between the Gregorian calendar and the Chinese lunisolar
calendar for the lunar years whose new year falls in 1911 to 2011 (ROC years
-1 and 1 to 100), with the sexagenary year name, the month and day names and
the zodiac animal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Ming face draws every character of the window; Qt's translations give the error
# box's standard button its Chinese text.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
