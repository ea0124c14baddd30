# Runs league-demo end to end and checks what it writes, to the byte.
#   DEMO      path of the program
#   EMULATOR  optional command (a list) that runs it, e.g. wine for a .exe
#   EXPECTED  the file that holds the exact output of a run
#   WORK_DIR  folder for the captured output
#   CHECK     "output" (the normal run), "write-errors" (POSIX only) or
#             "writes" (Linux only, with STRACE the path of strace)
cmake_minimum_required(VERSION 3.25)

set(write_error_pattern "^league-demo: cannot write to standard output: [^\n]+\n$")
file(READ "${EXPECTED}" expected_hex HEX)
file(READ "${EXPECTED}" expected_output)
string(FIND "${expected_output}" "\n" first_line_end)
math(EXPR first_line_length "${first_line_end} + 1")
math(EXPR first_line_digits "2 * ${first_line_length}")
string(SUBSTRING "${expected_hex}" 0 ${first_line_digits} first_line_hex)

# Shows a failure as plain text; the script fails at its end, once, so that
# CMake's own error report does not bury what went wrong.
function(fail)
  string(CONCAT message ${ARGV})
  message(NOTICE "${message}")
  set_property(GLOBAL APPEND PROPERTY failures "${message}")
endfunction()

function(expect_equal what actual expected)
  if(NOT actual STREQUAL expected)
    fail("${what}: expected [${expected}], got [${actual}]")
  endif()
endfunction()

# Bytes (as hex) as text to read: printable ASCII as it is, any other byte
# as \xHH, and each line feed as \n and a line break.
function(readable out hex)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(text "")
  foreach(byte IN LISTS bytes)
    math(EXPR code "0x${byte}")
    if(code EQUAL 10)
      string(APPEND text "\\n\n    ")
    elseif(code GREATER 31 AND code LESS 127 AND NOT code EQUAL 92)
      string(ASCII ${code} char)
      string(APPEND text "${char}")
    else()
      string(APPEND text "\\x${byte}")
    endif()
  endforeach()
  string(REGEX REPLACE "\n    $" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Checks that `file` holds exactly the bytes `expected_hex`; if not, shows
# both as text and where they first differ.
function(expect_bytes what file expected_hex)
  file(READ "${file}" actual_hex HEX)
  if(actual_hex STREQUAL expected_hex)
    return()
  endif()
  # Where they first differ. Each ends in "..", which no byte is, so that
  # one that is shorter differs where it ends.
  set(line 1)
  set(column 1)
  set(at 0)
  while(TRUE)
    string(SUBSTRING "${expected_hex}.." ${at} 2 want)
    string(SUBSTRING "${actual_hex}.." ${at} 2 got)
    if(NOT want STREQUAL got)
      break()
    elseif(want STREQUAL "0a")
      math(EXPR line "${line} + 1")
      set(column 1)
    else()
      math(EXPR column "${column} + 1")
    endif()
    math(EXPR at "${at} + 2")
  endwhile()
  readable(want "${expected_hex}")
  readable(got "${actual_hex}")
  fail("${what}: line ${line} differs from byte ${column} on\n"
       "  expected:\n    ${want}\n  got:\n    ${got}")
endfunction()

# Runs the demo with the given arguments, standard output into
# WORK_DIR/<label>.out, and checks that the file holds exactly the bytes
# `expected_hex`, nothing went to standard error and the exit status is 0.
function(check_normal_run label expected_hex)
  set(out_file "${WORK_DIR}/${label}.out")
  execute_process(COMMAND ${EMULATOR} "${DEMO}" ${ARGN}
                  OUTPUT_FILE "${out_file}"
                  ERROR_VARIABLE err
                  RESULT_VARIABLE status)
  expect_equal("${label}: exit status" "${status}" "0")
  expect_equal("${label}: standard error" "${err}" "")
  expect_bytes("${label}: output" "${out_file}" "${expected_hex}")
endfunction()

# Runs `command` and checks it fails with status 1 and one line on standard
# error that names the program and the error.
function(check_write_error label)
  execute_process(COMMAND ${ARGN} ERROR_VARIABLE err RESULT_VARIABLE status)
  expect_equal("${label}: exit status" "${status}" "1")
  if(NOT err MATCHES "${write_error_pattern}")
    fail("${label}: standard error should be one line naming the error, got [${err}]")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY "${WORK_DIR}")

if(CHECK STREQUAL "output")
  check_normal_run(no-arguments "${expected_hex}")
  # Arguments change nothing, and each run is independent: both write what
  # the first run wrote, to the byte (so a wrong output is reported once).
  file(READ "${WORK_DIR}/no-arguments.out" first_run_hex HEX)
  check_normal_run(arguments "${first_run_hex}" --help "two words" "")
  check_normal_run(again "${first_run_hex}")
elseif(CHECK STREQUAL "write-errors")
  check_write_error("standard output on a full device"
                    sh -c "exec \"$0\" > /dev/full" "${DEMO}")
  check_write_error("standard output closed"
                    sh -c "exec \"$0\" >&-" "${DEMO}")
elseif(CHECK STREQUAL "writes")
  # LeakSanitizer cannot run under ptrace; leaks are other tests' concern.
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
  # Each line leaves whole, in a single write: two writes in all.
  # -s 0: no data in the trace, whose brackets would upset CMake lists.
  set(trace "${WORK_DIR}/writes.trace")
  execute_process(COMMAND "${STRACE}" -o "${trace}" -s 0 -e trace=write
                          "${DEMO}"
                  OUTPUT_FILE "${WORK_DIR}/writes.out"
                  RESULT_VARIABLE status)
  expect_equal("exit status under strace" "${status}" "0")
  # Every write call, to any descriptor: a runtime (a sanitizer's) may make
  # some of its own.
  file(STRINGS "${trace}" all_writes REGEX "^write\\(")
  set(sizes "")
  set(call 0)
  foreach(write IN LISTS all_writes)
    math(EXPR call "${call} + 1")
    if(write MATCHES "^write\\(1, .* = ([0-9-]+)$")
      list(APPEND sizes "${CMAKE_MATCH_1}")
      set(second_line_call ${call})  # the last write to standard output
    endif()
  endforeach()
  string(LENGTH "${expected_output}" length)
  math(EXPR second_line_length "${length} - ${first_line_length}")
  expect_equal("bytes per write to standard output" "${sizes}"
               "${first_line_length};${second_line_length}")

  # The second line fails after the first has left, as it does on a file
  # that reaches its size limit: the first line stays whole, nothing follows
  # it, and the message names the reason. strace makes that write call (by
  # its number among the run's write calls, counted above) fail.
  set(out_file "${WORK_DIR}/second-line-fails.out")
  check_write_error("second line fails"
                    "${STRACE}" -o "${WORK_DIR}/second-line-fails.trace"
                    -e trace=write
                    -e inject=write:error=EFBIG:when=${second_line_call}
                    sh -c "exec \"$0\" > \"$1\"" "${DEMO}" "${out_file}")
  if(NOT err MATCHES ": File too large\n$")
    fail("second line fails: the message should name the reason, got [${err}]")
  endif()
  expect_bytes("second line fails: the file" "${out_file}" "${first_line_hex}")
else()
  fail("unknown CHECK '${CHECK}'")
endif()

get_property(failures GLOBAL PROPERTY failures)
if(failures)
  message(FATAL_ERROR "league-demo: the check '${CHECK}' failed (above)")
endif()
