# SPDX-License-Identifier: GPL-3.0-or-later
# No test reaches the machine's own print service or prints on paper: every test runs with
# CUPS_SERVER naming a socket that no scheduler serves (a test that starts a scheduler of its own
# names that one while it runs), client settings of an empty folder, and no default printer from
# the environment.
#
#   keep_tests_from_print_service(<test>...)   after the tests' other properties are set

include_guard(GLOBAL)

set(TEST_PRINT_SERVICE_DIR ${CMAKE_BINARY_DIR}/no-print-service)
file(MAKE_DIRECTORY ${TEST_PRINT_SERVICE_DIR})

function(keep_tests_from_print_service)
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT
    "CUPS_SERVER=${TEST_PRINT_SERVICE_DIR}/cups.sock" "CUPS_SERVERROOT=${TEST_PRINT_SERVICE_DIR}")
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION "LPDEST=unset:" "PRINTER=unset:")
endfunction()
