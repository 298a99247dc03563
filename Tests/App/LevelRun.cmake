# Starts level 1 directly twice with one seed and an event log, and checks that the
# level's scenes load, its start list runs, nothing is logged as an error and the two
# event logs are the same line for line.
# Variables: GAME (the executable), CONTENT_DIR (the content folder), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(run IN ITEMS first second)
  execute_process(
    COMMAND "${GAME}" --headless --level 1 --seed 7 --frames 900 --content-dir "${CONTENT_DIR}"
            --data-dir "${WORK}/data-${run}" --event-log "${WORK}/events-${run}.txt"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the ${run} run of level 1 exited ${result}:\n${output}")
  endif()
  foreach(expected IN ITEMS "Starting level 1" "Scene 'Level1' loaded" "Analytics: level 1 started")
    string(FIND "${output}" "${expected}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "the ${run} run did not log \"${expected}\":\n${output}")
    endif()
  endforeach()
  if(output MATCHES "\\[error\\]|AddressSanitizer|runtime error:")
    message(FATAL_ERROR "the ${run} run logged an error:\n${output}")
  endif()
  if(NOT EXISTS "${WORK}/events-${run}.txt")
    message(FATAL_ERROR "the ${run} run wrote no event log")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/events-first.txt" "${WORK}/events-second.txt"
                RESULT_VARIABLE different)
if(NOT different EQUAL 0)
  file(READ "${WORK}/events-first.txt" first)
  file(READ "${WORK}/events-second.txt" second)
  message(FATAL_ERROR "two runs of one seed logged different events:\n${first}\n---\n${second}")
endif()

file(REMOVE_RECURSE "${WORK}")
