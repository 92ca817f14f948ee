# Run by cpack after it has written the package (CPACK_POST_BUILD_SCRIPTS). A .deb is an ar
# archive of three members (debian-binary, control.tar.*, data.tar.*), and CPack gives each
# member the permissions of the file it wrote for it, which follow the umask of whoever runs
# cpack. dpkg-deb writes 100644 for every member; so does this, in place, so that the
# package's bytes do not change with the umask.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${deb}" size)
  set(offset 8)  # after the archive's magic line "!<arch>\n"
  while(offset LESS size)
    # A member's header: name 16, time 12, owner 6, group 6, mode 8, size 10, "`\n" 2.
    file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 58 2 end)
    if(NOT end STREQUAL "`\n")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${offset}")
    endif()
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    math(EXPR mode_offset "${offset} + 40")
    execute_process(
      COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=\"$2\" conv=notrunc status=none"
              sh "${deb}" "${mode_offset}"
      COMMAND_ERROR_IS_FATAL ANY)
    # Members start at even offsets.
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
