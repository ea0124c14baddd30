# run(<command> [<arg>...]): for the project's cmake -P scripts. Runs the
# command and puts what it prints on standard output in `run_output`; stops
# the script with the command, its status and all it printed if it fails.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()
