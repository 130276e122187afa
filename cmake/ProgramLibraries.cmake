# SPDX-License-Identifier: GPL-3.0-or-later
# add_program(name CORE sources... GUI sources...)
#
# A program in three parts: name_core, its logic, linking Qt Core and common_text only so
# that its tests link no widgets; name_gui, its windows and drawings; and the executable
# of main.cpp alone, which knows the program's name and the project's version. The program's folders add their own sources to both libraries.
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "CORE;GUI")
  add_library(${name}_core STATIC ${arg_CORE})
  target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_core PUBLIC common_text PRIVATE project_options)

  add_library(${name}_gui STATIC ${arg_GUI})
  target_link_libraries(${name}_gui PUBLIC ${name}_core common_ui PRIVATE project_options)

  qt_add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_gui project_options)
  # Loaded, not linked: built with the program all the same.
  add_dependencies(${name} printqueue)
  # What --version and --help say.
  target_compile_definitions(${name} PRIVATE PROGRAM_NAME="${name}" PROGRAM_VERSION="${PROJECT_VERSION}")
endfunction()
