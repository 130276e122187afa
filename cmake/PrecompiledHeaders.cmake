# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers: Qt's headers and the standard library's, parsed once per set of Qt
# modules that the libraries, or the tests, use in place of once per source file. They pay
# most on a machine that builds from nothing, such as CI's.
#
#   precompile_headers_of_libraries(<target>...)  the libraries share one per set of Qt modules
#   precompile_headers_of_tests(<folder>)         the Qt tests below the folder share one per
#                                                 set of Qt modules, as the reuse of a
#                                                 precompiled header needs the same definitions
#
# With -DPRECOMPILED_HEADERS=OFF every source file includes only what it names, which shows a
# missing include. A build through ccache has them off by default: ccache compiles a file that
# uses a precompiled header afresh each time unless told to be sloppy about it.

include_guard(GLOBAL)

set(standard_headers <algorithm> <array> <functional> <map> <memory> <optional> <vector>)
set(core_headers <QDir> <QFile> <QFileInfo> <QList> <QString> <QStringList> <QTextStream>)
set(widgets_headers <QColor> <QFont> <QGroupBox> <QLabel> <QPainter> <QPushButton> <QRadioButton> <QWidget>)

# The Qt modules a target reaches through what it links, sorted.
function(qt_modules_of target out)
  set(pending ${target})
  set(seen)
  set(modules)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^Qt6::")
      list(APPEND modules ${current})
    endif()
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      # $<LINK_ONLY:x> and the like: the target inside.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
      list(APPEND pending ${link})
    endforeach()
  endwhile()
  list(SORT modules)
  set(${out} ${modules} PARENT_SCOPE)
endfunction()

function(headers_for target out)
  qt_modules_of(${target} modules)
  set(headers ${standard_headers} ${core_headers})
  if("Qt6::Widgets" IN_LIST modules)
    list(APPEND headers ${widgets_headers})
  endif()
  if("Qt6::Test" IN_LIST modules)
    list(APPEND headers <QTest>)
  endif()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The first target of a kind with a set of Qt modules precompiles the headers; the others of
# that kind and set reuse its precompiled header.
function(share_precompiled_headers target kind)
  qt_modules_of(${target} modules)
  string(MAKE_C_IDENTIFIER "${modules}" group)
  get_property(first GLOBAL PROPERTY precompiled_${kind}_${group})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    set_property(GLOBAL PROPERTY precompiled_${kind}_${group} ${target})
    headers_for(${target} headers)
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()

function(precompile_headers_of_libraries)
  if(NOT PRECOMPILED_HEADERS)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    share_precompiled_headers(${target} libraries)
  endforeach()
endfunction()

function(precompile_headers_of_tests folder)
  if(NOT PRECOMPILED_HEADERS)
    return()
  endif()
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    qt_modules_of(${target} modules)
    if(NOT type STREQUAL "EXECUTABLE" OR NOT "Qt6::Test" IN_LIST modules)
      continue()
    endif()
    # The moc output of a test's own source is included by that source: its
    # mocs_compilation.cpp is empty, and reading a precompiled header costs more than it.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    # Qt's test library defines its test's source and build folders, which differ from folder
    # to folder and would keep the folders from sharing one header; no test looks its data up
    # through them.
    target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
    share_precompiled_headers(${target} tests)
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    precompile_headers_of_tests(${subfolder})
  endforeach()
endfunction()
