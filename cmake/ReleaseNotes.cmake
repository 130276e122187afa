# SPDX-License-Identifier: GPL-3.0-or-later
# The changelog and the metainfo list the releases by hand; the newest must be the project's
# version, so that a new version is not built without its entry.
#
#   check_release_listed(<file> <regex>)   the first match's first group is the newest version
function(check_release_listed file regex)
  file(STRINGS ${file} lines REGEX "${regex}")
  list(GET lines 0 newest)
  string(REGEX MATCH "${regex}" _ "${newest}")
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${file}: the newest release is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
endfunction()
