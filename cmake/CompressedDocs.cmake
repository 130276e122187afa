# SPDX-License-Identifier: GPL-3.0-or-later
# Files installed compressed, as Debian wants them: the manual pages, which help2man makes at
# build time from a program's --help and --version and a file of the sections they do not
# give, and the changelog.

include_guard(GLOBAL)
include(GNUInstallDirs)
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)

# gzip -9n: the most compression, and no name or time inside, so that one text gives one file.
set(compress ${GZIP} -9nf)

# install_compressed(<file> <destination>)
function(install_compressed file destination)
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
    COMMAND ${compress} ${copy}
    DEPENDS ${file}
    VERBATIM)
  add_custom_target(${name}_compressed ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# install_manual_page(<program target> <help2man include file>), in section 1
function(install_manual_page program include)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    COMMAND ${HELP2MAN} --no-info --section=1 --include=${include} --output=${page} $<TARGET_FILE:${program}>
    COMMAND ${compress} ${page}
    DEPENDS ${program} ${include}
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  add_custom_target(${program}_manual ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
