# The Debian package: cpack -G DEB in the build folder gives lunarconv_<version>_<arch>.deb
# (arch as dpkg --print-architecture says), installing under /usr.
include(GNUInstallDirs)

# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on
# (stack protector, _FORTIFY_SOURCE, full RELRO with BIND_NOW; g++ makes PIE by default),
# for the program and the code it is made of, in the optimised build types the package is
# made from. The optimisation and debugging flags stay those of the build type.
find_program(LUNARCONV_DPKG_BUILDFLAGS dpkg-buildflags)
if(LUNARCONV_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${LUNARCONV_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O.*)$")
    set(debian_${kind} ${flags})
  endforeach()
  set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  # Every library and program of the layers' folders, found there rather than listed.
  function(lunarconv_compiled_targets folder out)
    set(found)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        list(APPEND found ${target})
      endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
      lunarconv_compiled_targets(${subfolder} more)
      list(APPEND found ${more})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
  endfunction()
  set(program_targets)
  foreach(folder platform calendar text ui)
    lunarconv_compiled_targets(${PROJECT_SOURCE_DIR}/${folder} found)
    list(APPEND program_targets ${found})
  endforeach()
  foreach(target IN LISTS program_targets)
    target_compile_options(${target} PRIVATE "$<${optimised}:${debian_CPPFLAGS};${debian_CXXFLAGS}>")
  endforeach()
  target_link_options(lunarconv PRIVATE "$<${optimised}:${debian_LDFLAGS}>")
endif()

# Stripped as Debian's dh_strip does: besides the symbols, the .comment and .note sections
# (the compiler's version notes), which a packaged program does not need.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/lunarconv\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# Debian wants the changelog, the manual page and documents of more than 4 kB compressed
# with gzip -n (no timestamp); the documents are all compressed, whatever their size, so that
# their names do not change with it. The documents are the README and every page and picture
# of docs/, so that each link of the README and of the pages finds its file in the package
# (as NAME or NAME.gz; scripts/package checks them all). The docs/ folder is kept, as the
# README's links name it.
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB pages RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS docs/*.md)
file(GLOB pictures CONFIGURE_DEPENDS docs/*.png)
set(compressed_docs)
foreach(source packaging/changelog packaging/lunarconv.1 README.md ${pages})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/package-docs/${source}.gz)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${output}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source} VERBATIM)
  list(APPEND compressed_docs ${output})
endforeach()
add_custom_target(package_docs ALL DEPENDS ${compressed_docs})
set(docs ${CMAKE_CURRENT_BINARY_DIR}/package-docs)
list(TRANSFORM pages PREPEND ${docs}/)
list(TRANSFORM pages APPEND .gz)
install(FILES ${docs}/packaging/changelog.gz ${docs}/README.md.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${pages} ${pictures} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(FILES ${docs}/packaging/lunarconv.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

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
# The libraries come from dpkg-shlibdeps. The rest is recommended, as Debian's own Qt packages
# do: libqt6core6 recommends Qt's translations (they give the error box's standard button
# its Chinese text; without them it reads "OK"), and Debian's programs recommend or suggest
# fonts rather than depend on them (the Ming face draws every character of the window;
# another CJK font that the desktop has will do). qt6-wayland lets the window run natively
# on a Wayland desktop instead of through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, fonts-arphic-uming")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
# The same commit gives the same package, byte for byte, whoever builds it, wherever and
# whenever: CPack writes every file of the package with the time SOURCE_DATE_EPOCH (when the
# environment has it), as root:root, its folders rwxr-xr-x whatever the umask
# (CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS in CMakeLists.txt), and the members of the
# .deb itself 100644, as dpkg-deb writes them (cmake/DebMemberModes.cmake). cmake/PackageDate.cmake.in,
# which cpack reads before it packs, gives SOURCE_DATE_EPOCH the date of the commit (or of
# the changelog's last entry outside a git checkout) when the environment has none. The
# compressed documents above are written with gzip -n, the compiler maps the source folder
# to "." in what it records (dpkg-buildflags' -ffile-prefix-map, given to every target of
# the layers above), and rcc writes the resources without their files' times
# (CMAKE_AUTORCC_OPTIONS in CMakeLists.txt).
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageDate.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/PackageDate.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/PackageDate.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebMemberModes.cmake)
include(CPack)
