# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a program as a desktop program: the executable, its data files (read-only, in
# share/<program>, which the program finds as ../share/<program> from the folder of its
# executable when the current folder does not hold them), a menu entry that starts it in that
# folder, icons rendered from its own artwork, and AppStream metainfo. The build tree gets the
# same share/<program> beside the program's folder, of links to data/, so that the program
# built finds its data from any folder too.
#
#   install_desktop_program(<target>
#     ARTWORK <subject>              the artwork of common/ui/artwork.h drawn as its icon
#     METAINFO <component id>        packaging/<target>/<id>.metainfo.xml.in
#     DATA <file>...                 data files, installed flat into the data folder
#     DATA_DIRECTORIES <folder>...)  data folders, installed with their contents
#
# The menu entry comes from packaging/<target>/<target>.desktop.in; its @DATA_FOLDER@ and
# @PROGRAM@ are filled in at install time, so that the paths are those of the prefix that is
# actually installed to (cmake --install --prefix, or the package's /usr).

include_guard(GLOBAL)
include(GNUInstallDirs)

function(install_desktop_program target)
  cmake_parse_arguments(ARG "" "ARTWORK;METAINFO" "DATA;DATA_DIRECTORIES" ${ARGN})
  # The sizes of the PNG icons, beside the SVG one.
  set(sizes 16 22 24 32 48 64 128 256)
  # Whatever the umask of the one who installs.
  set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(packaging ${PROJECT_SOURCE_DIR}/packaging/${target})
  set(staged ${CMAKE_CURRENT_BINARY_DIR}/install)
  set(datafolder ${CMAKE_INSTALL_DATADIR}/${target})

  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  cmake_path(SET built_data NORMALIZE "${CMAKE_CURRENT_BINARY_DIR}/../share/${target}")
  file(MAKE_DIRECTORY ${built_data})
  foreach(source IN LISTS ARG_DATA ARG_DATA_DIRECTORIES)
    cmake_path(GET source FILENAME name)
    file(CREATE_LINK ${source} ${built_data}/${name} SYMBOLIC)
  endforeach()

  set(readonly OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  install(FILES ${ARG_DATA} DESTINATION ${datafolder} PERMISSIONS ${readonly})
  foreach(folder IN LISTS ARG_DATA_DIRECTORIES)
    install(DIRECTORY ${folder} DESTINATION ${datafolder} FILE_PERMISSIONS ${readonly})
  endforeach()

  set(icons ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(rendered ${icons}/hicolor/scalable/apps/${target}.svg)
  foreach(size IN LISTS sizes)
    list(APPEND rendered ${icons}/hicolor/${size}x${size}/apps/${target}.png)
  endforeach()
  add_custom_command(OUTPUT ${rendered}
    COMMAND iconrender ${ARG_ARTWORK} ${target} ${icons} ${sizes}
    DEPENDS iconrender
    COMMENT "Rendering the icons of ${target}")
  add_custom_target(${target}_icons ALL DEPENDS ${rendered})
  install(DIRECTORY ${icons}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

  # The metainfo names its developer as this release's AppStream knows it: AppStream 1.0 wants
  # a <developer> with a <name> (and reads <developer_name> as deprecated), 0.16 knows only
  # <developer_name> (and calls <developer> an unknown tag). @DEVELOPER@ in a metainfo is that tag.
  set(developer_id org.foodprograms)
  set(developer_name "foodprograms team")
  find_program(APPSTREAMCLI appstreamcli)
  set(appstream_version 1.0)
  if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE version_text ERROR_QUIET)
    if(version_text MATCHES "([0-9]+\\.[0-9]+)")
      set(appstream_version ${CMAKE_MATCH_1})
    endif()
  endif()
  if(appstream_version VERSION_LESS 1.0)
    set(DEVELOPER "<developer_name>${developer_name}</developer_name>")
  else()
    set(DEVELOPER "<developer id=\"${developer_id}\">\n    <name>${developer_name}</name>\n  </developer>")
  endif()
  configure_file(${packaging}/${ARG_METAINFO}.metainfo.xml.in ${staged}/${ARG_METAINFO}.metainfo.xml @ONLY)
  install(FILES ${staged}/${ARG_METAINFO}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  install(CODE "
    set(DATA_FOLDER \"\${CMAKE_INSTALL_PREFIX}/${datafolder}\")
    set(PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}\")
    configure_file(\"${packaging}/${target}.desktop.in\" \"${staged}/${target}.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
         TYPE FILE FILES \"${staged}/${target}.desktop\")
  ")
endfunction()
