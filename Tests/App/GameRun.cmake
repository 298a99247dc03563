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

# Runs a menu session (it never ends by itself): fails on a non-zero exit or an error, and on
# a warning when headless (the window may warn of a missing sound device).
function(run_menu what out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(failure "\\[error\\]|AddressSanitizer|runtime error:")
  list(FIND ARGN "--headless" headless)
  if(NOT headless EQUAL -1)
    string(APPEND failure "|\\[warning\\]")
  endif()
  if(NOT result EQUAL 0 OR output MATCHES "${failure}")
    message(FATAL_ERROR "${what} ended with status '${result}':\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# The saved amount of Bucks in the data folder DIR.
function(read_bucks dir out)
  file(READ "${dir}/Inventories.database" inventories)
  string(FIND "${inventories}" "\"_value\":\"Bucks\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no Bucks saved in ${dir}:\n${inventories}")
  endif()
  string(SUBSTRING "${inventories}" ${at} 900 tail)
  if(NOT tail MATCHES "AmountAttribute, Game\",\"_value\":([0-9]+)")
    message(FATAL_ERROR "the saved Bucks have no amount in ${dir}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# Fails unless PICTURE holds at least MIN pixels (or, with MIN 0, none) with every channel
# within its bounds in the box X0..X1, Y0..Y1 (from the picture's top-left). PROBE is the
# screenshot probe.
function(probe picture what min r0 r1 g0 g1 b0 b1 x0 y0 x1 y1)
  execute_process(COMMAND "${PROBE}" "${picture}" ${r0} ${r1} ${g0} ${g1} ${b0} ${b1} ${x0} ${y0} ${x1} ${y1}
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT status STREQUAL "0" OR NOT report MATCHES "pixels ([0-9]+)")
    message(FATAL_ERROR "${picture} cannot be read: ${report}")
  endif()
  if(min GREATER 0 AND CMAKE_MATCH_1 LESS min)
    message(FATAL_ERROR "${what} does not show in ${picture} (${report})")
  elseif(min EQUAL 0 AND CMAKE_MATCH_1 GREATER 0)
    message(FATAL_ERROR "${what} shows in ${picture} (${report})")
  endif()
endfunction()

# Where to tap a tutorial highlight: the first match of EVENT_REGEX in the event log file
# EVENTS_FILE (its first group the frame the highlight shows) and, in the run's log OUTPUT,
# the finger over TARGET_REGEX with its place on the screen. OUT_FRAME gets the frame 30 after
# the highlight, OUT_X and OUT_Y the place; a missing one fails naming WHAT.
function(highlight_tap what events_file event_regex output target_regex out_frame out_x out_y)
  file(READ "${events_file}" events)
  if(NOT events MATCHES "${event_regex}")
    message(FATAL_ERROR "${what} shows no such highlight in its event log:\n${events}")
  endif()
  math(EXPR at "${CMAKE_MATCH_1} + 30")
  if(NOT output MATCHES "Tutorial finger over '${target_regex}' at screen \\(([0-9]+), ([0-9]+)\\)")
    message(FATAL_ERROR "the highlight of ${what} named no place on the screen:\n${output}")
  endif()
  set(${out_frame} ${at} PARENT_SCOPE)
  set(${out_x} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${out_y} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()
