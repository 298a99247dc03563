# Runs the game on a private folder where the levels record cannot be written (a
# folder stands in its place) and expects the failure logged and exit status 1.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}/Levels.database/inside")
execute_process(
  COMMAND "${GAME}" --headless --frames 30 --content-dir "${CONTENT_DIR}" --data-dir "${DATA_DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE "${DATA_DIR}")
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "expected exit status 1 after a failed save at quit, got '${status}':\n${output}")
endif()
foreach(expected IN ITEMS "Cannot save the record 'Levels'" "could not save everything at quit")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected '${expected}' in the log:\n${output}")
  endif()
endforeach()
