# The first start's tutorial level headless (seed 5): the player who walks right onto the
# discovery space beside the start and stands there pays the pouch's 10 baseball cards in
# steps of 4, 4 and 2, each landing in the space's chest; a player who stays put pays
# nothing.
# Variables: GAME, CONTENT_DIR, WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

function(run_first_start what out)
  execute_process(COMMAND "${GAME}" --headless --frames 900 --seed 5 --content-dir "${CONTENT_DIR}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0 OR output MATCHES "\\[error\\]|\\[warning\\]|AddressSanitizer|runtime error:")
    message(FATAL_ERROR "${what} exited ${status} or logged a problem:\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

file(WRITE "${WORK}/walk.txt" "# walk right onto the space, then stand\n60 press D\n100 release D\n")
run_first_start("the walk onto the space" walked --data-dir "${WORK}/walked" --input "${WORK}/walk.txt")
string(REGEX MATCHALL "Discovery space 'Discovery Space' received [0-9]+ Baseball Cards" payments "${walked}")
set(expected "Discovery space 'Discovery Space' received 4 Baseball Cards"
             "Discovery space 'Discovery Space' received 4 Baseball Cards"
             "Discovery space 'Discovery Space' received 2 Baseball Cards")
if(NOT payments STREQUAL expected)
  message(FATAL_ERROR "the walk onto the space: expected the cards to land as 4, 4 and 2, found '${payments}' in:\n${walked}")
endif()

run_first_start("the start standing still" still --data-dir "${WORK}/still")
if(still MATCHES "Discovery space")
  message(FATAL_ERROR "a player who never reached the space paid into it:\n${still}")
endif()
