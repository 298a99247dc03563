# Helpers of the scripted game runs. GAME is the executable.

# Runs the game headless with ARGN, capped at CAP frames, and fails the test when it exits
# non-zero, logs an error or a warning, or reaches the cap without ending the level by
# itself. WHAT names the run in the messages; OUT gets its log.
function(run_game what cap out)
  execute_process(COMMAND "${GAME}" --headless --frames ${cap} ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} exited ${result}:\n${output}")
  endif()
  if(output MATCHES "\\[error\\]|AddressSanitizer|runtime error:")
    message(FATAL_ERROR "${what} logged an error:\n${output}")
  endif()
  if(output MATCHES "\\[warning\\]")
    message(FATAL_ERROR "${what} logged a warning:\n${output}")
  endif()
  if(output MATCHES "Game quit after ${cap} frames")
    message(FATAL_ERROR "${what} did not end the level by itself:\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Fails the test when TEXT does not hold EXPECTED; NAME says what TEXT is.
function(expect_text name text expected)
  string(FIND "${text}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name}: expected \"${expected}\" in:\n${text}")
  endif()
endfunction()
