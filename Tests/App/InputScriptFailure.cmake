# Runs the executable with a malformed input script and checks that it names the
# file and the line of the fault and exits non-zero before it plays.
# Variables: GAME (the executable), CONTENT (the content folder), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/steer.txt" "# a drag\n10 down 0 540 600\n12 move 0 600 600\n14 drag 0 650 600\n")
execute_process(
  COMMAND "${GAME}" --headless --frames 60 --content-dir "${CONTENT}" --data-dir "${WORK}/data"
          --input "${WORK}/steer.txt"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE "${WORK}")
set(expected [[steer.txt:4: expected down, move, up, hover, press or release, found "drag"]])
string(FIND "${output}" "${expected}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the error does not name the file and line of the fault:\n${output}")
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "the game exited 0 with a malformed input script:\n${output}")
endif()
message(STATUS "exit code ${result}")
