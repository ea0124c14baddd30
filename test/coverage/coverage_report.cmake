# Reports what the last test run reached of the product (league/ and app/,
# their tests left out), and fails unless it reached every region, function,
# line, branch and MC/DC condition.
#   PROFDATA, COV  llvm-profdata and llvm-cov of the compiler's version
#   BUILD_DIR      the coverage build: the test run's raw profiles in
#                  profiles/; the report goes into coverage/
#   PROGRAMS_DIR   where every program of the build lands
#   SOURCE_DIR     the source tree
cmake_minimum_required(VERSION 3.25)

# A test run's raw profiles are merged once and then removed, so that the
# next run starts afresh; the report can be made again from the merge.
set(merged "${BUILD_DIR}/coverage/tests.profdata")
file(GLOB raw "${BUILD_DIR}/profiles/*.profraw")
if(raw)
  file(MAKE_DIRECTORY "${BUILD_DIR}/coverage")
  execute_process(COMMAND "${PROFDATA}" merge -sparse -o "${merged}" ${raw}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${raw})
elseif(NOT EXISTS "${merged}")
  message(FATAL_ERROR "no profiles in ${BUILD_DIR}/profiles: run the tests "
                      "first (cmake --workflow --preset clang does both)")
endif()

file(GLOB programs "${PROGRAMS_DIR}/*")
list(TRANSFORM programs PREPEND "-object=")
set(cov_args "-instr-profile=${merged}" ${programs}
             "-ignore-filename-regex=_test\\.cpp$"
             -sources "${SOURCE_DIR}/league" "${SOURCE_DIR}/app")
set(listing -show-branches=count -show-mcdc -show-line-counts-or-regions)

execute_process(COMMAND "${COV}" show ${cov_args} ${listing} -format=html
                        "-output-dir=${BUILD_DIR}/coverage/html"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${COV}" report ${cov_args} -show-region-summary
                        -show-branch-summary -show-mcdc-summary
                OUTPUT_VARIABLE report COMMAND_ERROR_IS_FATAL ANY)
message("${report}HTML report: ${BUILD_DIR}/coverage/html/index.html")

# Every percentage on the TOTAL line must be 100 ("-" where there is
# nothing to count).
string(REGEX MATCH "\nTOTAL[^\n]*" total "${report}")
string(REGEX MATCHALL "[0-9.]+%" short "${total}")
list(REMOVE_ITEM short "100.00%")
if(total AND NOT short)
  message("Every region, function, line, branch and MC/DC condition of the "
          "product was reached.")
  return()
endif()

# Each function that falls short, as llvm-cov lists it: a line count of 0
# marks a line no test ran, ^0 a region, and branches and MC/DC conditions
# stand under their line. A condition that falls short in a function whose
# every line and region ran stands in the table above and the HTML report.
execute_process(COMMAND "${COV}" show ${cov_args} ${listing}
                        -region-coverage-lt=100 -line-coverage-lt=100
                COMMAND_ERROR_IS_FATAL ANY)
message(FATAL_ERROR "the tests leave part of the product unreached")
