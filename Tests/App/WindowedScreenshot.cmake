# Runs the game in its window for 30 frames with a screenshot, and expects a clean
# quit: exit status 0, no error logged, the picture written and the playtime
# record saved at quit. The game's own first line opens the output: the sound library's
# messages (a machine without a sound card gets several) are kept out. Without a display
# the game says how to run headless and exits with status 1. A frame's picture that cannot
# be written is named, the run goes on to its end and saves, and its status is 1; the other
# frames' pictures are written.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "${GAME}" --frames 5 --content-dir "${CONTENT_DIR}" --data-dir "${WORK}/no-display"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "1" OR NOT output MATCHES "--headless")
  message(FATAL_ERROR "without a display expected exit status 1 and a hint to run --headless, got '${status}':\n${output}")
endif()

execute_process(
  COMMAND ${RUN} "${GAME}" --frames 30 --screenshot "${WORK}/first.png" --content-dir "${CONTENT_DIR}"
          --data-dir "${WORK}/data"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "0" OR output MATCHES "\\[error\\]")
  message(FATAL_ERROR "expected a clean windowed run, got status '${status}':\n${output}")
endif()
if(NOT output MATCHES "^\\[info\\] Game started")
  message(FATAL_ERROR "the output does not open with the game's first line:\n${output}")
endif()
foreach(file IN ITEMS "${WORK}/first.png" "${WORK}/data/Playtime.database")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "expected ${file} after the windowed run:\n${output}")
  endif()
endforeach()

execute_process(
  COMMAND ${RUN} "${GAME}" --frames 20 --screenshot-at "5:${WORK}/missing/five.png" --screenshot-at "8:${WORK}/eight.png"
          --content-dir "${CONTENT_DIR}" --data-dir "${WORK}/data-pictures"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "1" OR NOT output MATCHES "The picture of frame 5 was not written: [^\n]*missing/five.png"
   OR NOT output MATCHES "Game quit after 20 frames")
  message(FATAL_ERROR "expected the unwritable picture named and the run played on with status 1, got '${status}':\n${output}")
endif()
foreach(file IN ITEMS "${WORK}/eight.png" "${WORK}/data-pictures/Playtime.database")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "expected ${file} after the run with an unwritable picture:\n${output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
