# SPDX-License-Identifier: GPL-3.0-or-later
# Every target's automatic moc runs through moc-own-headers.sh: see there why.
#
#   moc_with_own_headers(<folder>)  the targets below the folder

include_guard(GLOBAL)

get_target_property(moc Qt6::moc LOCATION)
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc-own-headers.sh.in ${PROJECT_BINARY_DIR}/moc-own-headers.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                WORLD_EXECUTE @ONLY)

function(moc_with_own_headers folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/moc-own-headers.sh)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    moc_with_own_headers(${subfolder})
  endforeach()
endfunction()
