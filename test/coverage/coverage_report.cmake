# Reports what the last test run reached of the product's sources, and fails
# unless it reached all of it.
#   PROFDATA, COV  llvm-profdata and llvm-cov of the compiler's version
#   PROFILE_DIR    the raw profiles of the test run (*.profraw), merged and
#                  then removed, so that the next run starts afresh
#   REPORT_DIR     where the merged profile and the HTML report go
#   PROGRAMS       every program of the build (a list)
#   SOURCES        the product's sources (a list)
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/LeagueRun.cmake)

file(GLOB raw "${PROFILE_DIR}/*.profraw")
if(NOT raw)
  message(FATAL_ERROR
    "no profiles in ${PROFILE_DIR}: run the tests of this build first, "
    "each writing its profile there (ctest --preset coverage sets "
    "LLVM_PROFILE_FILE=${PROFILE_DIR}/%p-%m.profraw)")
endif()
set(merged "${REPORT_DIR}/tests.profdata")
file(MAKE_DIRECTORY "${REPORT_DIR}")
run("${PROFDATA}" merge -sparse -o "${merged}" ${raw})
file(REMOVE ${raw})

# Every program that exists; a build may leave some out.
set(objects "")
foreach(program IN LISTS PROGRAMS)
  if(EXISTS "${program}")
    list(APPEND objects -object "${program}")
  endif()
endforeach()
list(POP_FRONT objects)  # the first program is named without -object
set(cov_args -instr-profile "${merged}" ${objects})

run("${COV}" show ${cov_args} -format=html "-output-dir=${REPORT_DIR}/html"
    -show-branches=count -show-mcdc -show-line-counts-or-regions ${SOURCES})
run("${COV}" report ${cov_args} -show-region-summary -show-branch-summary
    -show-mcdc-summary ${SOURCES})
message("${run_output}")
message("HTML report: ${REPORT_DIR}/html/index.html")

# The totals, and each file's, from the summary in JSON.
run("${COV}" export ${cov_args} -summary-only ${SOURCES})
set(json "${run_output}")
set(kinds regions functions lines branches mcdc)
set(short "")
foreach(kind IN LISTS kinds)
  string(JSON count GET "${json}" data 0 totals ${kind} count)
  string(JSON covered GET "${json}" data 0 totals ${kind} covered)
  if(NOT covered EQUAL count)
    list(APPEND short "${kind}: ${covered} of ${count}")
  endif()
endforeach()
if(NOT short)
  message("Every region, function, line, branch and MC/DC condition of the "
          "product was reached.")
  return()
endif()

# What was not reached, file by file: llvm-cov's listing of each file that
# falls short, where a count of 0 marks a line, ^0 a region, and branches
# and MC/DC conditions are listed under their line.
string(JSON files LENGTH "${json}" data 0 files)
math(EXPR last "${files} - 1")
set(incomplete "")
foreach(index RANGE ${last})
  string(JSON file GET "${json}" data 0 files ${index} filename)
  foreach(kind IN LISTS kinds)
    string(JSON count GET "${json}" data 0 files ${index} summary ${kind}
           count)
    string(JSON covered GET "${json}" data 0 files ${index} summary ${kind}
           covered)
    if(NOT covered EQUAL count)
      list(APPEND incomplete "${file}")
      break()
    endif()
  endforeach()
endforeach()
run("${COV}" show ${cov_args} -show-branches=count -show-mcdc
    -show-line-counts-or-regions ${incomplete})
message("${run_output}")
list(JOIN short "; " short)
message(FATAL_ERROR "the tests leave part of the product unreached: ${short}")
