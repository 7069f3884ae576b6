# Registers a GoogleTest program's tests with CTest, run after the program is
# built (cmake -P). Every test writes its results as XML into XML_DIR, so the
# end of scripts/test.sh can count the cases and name the skipped ones.
#
#   EXE       the test program
#   OUT       the CTest script to write
#   WORKDIR   the folder the tests run in
#   XML_DIR   where the results go
#   GROUP     "suite": one CTest test per test suite (one process runs the
#             whole suite, so a sanitized program's start-up cost, about a
#             second, is paid once per suite rather than once per case);
#             "case": one CTest test per case (long cases, spread over the cores);
#             "whole": one CTest test that runs every case in one process, in
#             an order shuffled anew each run (the seed is printed first), so
#             that a test that leans on what another left behind fails here
#   LABEL     the CTest label of every test
#   COST      base cost; the scheduler starts the costliest tests first
#   SLOW_FILES  regular expression of test files whose tests start built
#             programs: their tests cost more, so they start first
cmake_minimum_required(VERSION 3.25)

set(json "${OUT}.json")
execute_process(COMMAND "${EXE}" --gtest_list_tests "--gtest_output=json:${json}"
                WORKING_DIRECTORY "${WORKDIR}"
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status
                TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${status}):\n${listing}\n${errors}")
endif()

# The file of each suite's first case, from the JSON listing (a suite's name
# at six spaces, a case's file at ten).
file(STRINGS "${json}" json_lines REGEX "^(      \"name\"|          \"file\"): ")
set(json_suite "")
foreach(line IN LISTS json_lines)
  string(REPLACE "\\/" "/" line "${line}")
  if(line MATCHES "^      \"name\": \"(.*)\",?$")
    set(json_suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^          \"file\": \"(.*)\",?$" AND NOT DEFINED "file_of_${json_suite}")
    set("file_of_${json_suite}" "${CMAKE_MATCH_1}")
  endif()
endforeach()
file(REMOVE "${json}")

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(script "# Made by scripts/gtest_ctest.cmake from ${EXE}\n")
set(suite "")
set(suite_cases 0)

# One CTest test: name, gtest filter, number of cases it runs, then any
# further arguments of the program.
function(add_one name filter cases)
  string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" file "${name}")
  math(EXPR cost "${COST} + ${cases}")
  if(SLOW_FILES AND "${file_of_${suite}}" MATCHES "${SLOW_FILES}")
    math(EXPR cost "${cost} + 500")
  endif()
  set(more "")
  foreach(arg IN LISTS ARGN)
    string(APPEND more " [==[${arg}]==]")
  endforeach()
  set(timeout "")
  if(GROUP STREQUAL "whole")
    set(timeout " TIMEOUT 2400")  # every case of a sanitized program, one after another
  endif()
  string(APPEND script
    "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==]${more} [==[--gtest_output=xml:${XML_DIR}/${file}.xml]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] LABELS [==[${LABEL}]==] COST ${cost}${timeout})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

set(whole_cases 0)

foreach(line IN LISTS lines)
  if(line MATCHES "^Running main\\(\\)" OR line STREQUAL "")
    continue()
  endif()
  # "Suite." or "Prefix/Suite/0.  # TypeParam = ..." starts a suite; its cases
  # follow, indented, "Case" or "Case/0  # GetParam() = ...".
  if(line MATCHES "^([^ ]+)\\.( .*)?$")
    if(GROUP STREQUAL "suite" AND suite_cases GREATER 0)
      add_one("${suite}" "${suite}.*" ${suite_cases})
    endif()
    set(suite "${CMAKE_MATCH_1}")
    set(suite_cases 0)
  elseif(line MATCHES "^  ([^ ]+)")
    set(case "${CMAKE_MATCH_1}")
    if(case MATCHES "^DISABLED_" OR suite MATCHES "^DISABLED_")
      continue()  # not run; the summary counts them from the results
    endif()
    math(EXPR suite_cases "${suite_cases} + 1")
    math(EXPR whole_cases "${whole_cases} + 1")
    if(GROUP STREQUAL "case")
      add_one("${suite}.${case}" "${suite}.${case}" 1)
    endif()
  endif()
endforeach()
if(GROUP STREQUAL "suite" AND suite_cases GREATER 0)
  add_one("${suite}" "${suite}.*" ${suite_cases})
endif()
if(GROUP STREQUAL "whole" AND whole_cases GREATER 0)
  get_filename_component(program "${EXE}" NAME)
  set(suite "")
  add_one("${program}" "*" ${whole_cases} --gtest_shuffle)
endif()

file(WRITE "${OUT}" "${script}")
