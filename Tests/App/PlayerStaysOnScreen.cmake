# Plays level 1 in the window with the stick held in each direction until the last frame and
# checks the screenshot: the player's blue body shows whole inside the picture (its box
# touches no edge of it), and it has moved the held way from where it stands in a run
# without input. Nothing but the level's area holds it, so a walk off the screen or past
# the barricade would show here.
# Variables: RUN (the display wrapper, may be empty), GAME, PROBE (the screenshot probe),
# CONTENT_DIR, WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The window is 540 x 960; the stick covers its lower half. A press at (270, 200) and a move
# of 130 pixels is a full deflection (the stick's radius is 200 reference pixels, 100 here).
set(directions "still:0:0" "right:130:0" "left:-130:0" "up:0:130" "down:0:-130")
# The player's material (0.2, 0.45, 0.9) in light and shade; no other colour of the level comes near it.
set(blue 0 80 60 130 150 255)

foreach(entry IN LISTS directions)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 dx)
  list(GET entry 2 dy)
  set(arguments --level 1 --seed 7 --frames 360 --window 540x960 --fixed-clock --auto-pick --content-dir "${CONTENT_DIR}"
                --data-dir "${WORK}/data-${name}" --screenshot "${WORK}/${name}.png")
  if(NOT name STREQUAL "still")
    math(EXPR x "270 + ${dx}")
    math(EXPR y "200 + ${dy}")
    file(WRITE "${WORK}/${name}.txt" "# hold the stick ${name} to the end\n120 down 0 270 200\n121 move 0 ${x} ${y}\n")
    list(APPEND arguments --input "${WORK}/${name}.txt")
  endif()
  execute_process(COMMAND ${RUN} "${GAME}" ${arguments}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status STREQUAL "0" OR output MATCHES "\\[error\\]")
    message(FATAL_ERROR "the ${name} run ended with status '${status}':\n${output}")
  endif()
  if(NOT output MATCHES "Scene 'Level1' loaded")
    message(FATAL_ERROR "the ${name} run did not reach level 1:\n${output}")
  endif()
  execute_process(COMMAND "${PROBE}" "${WORK}/${name}.png" ${blue}
                  RESULT_VARIABLE status OUTPUT_VARIABLE probe ERROR_VARIABLE probe)
  if(NOT status STREQUAL "0"
     OR NOT probe MATCHES "pixels ([0-9]+) box (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) size ([0-9]+) ([0-9]+)")
    message(FATAL_ERROR "the screenshot of the ${name} run cannot be read: ${probe}")
  endif()
  set(count ${CMAKE_MATCH_1})
  set(left_${name} ${CMAKE_MATCH_2})
  set(top_${name} ${CMAKE_MATCH_3})
  set(right_${name} ${CMAKE_MATCH_4})
  set(bottom_${name} ${CMAKE_MATCH_5})
  math(EXPR last_x "${CMAKE_MATCH_6} - 1")
  math(EXPR last_y "${CMAKE_MATCH_7} - 1")
  if(count LESS 1000)
    message(FATAL_ERROR "the player does not show in the ${name} run (${probe})")
  endif()
  if(left_${name} LESS_EQUAL 0 OR top_${name} LESS_EQUAL 0 OR right_${name} GREATER_EQUAL last_x
     OR bottom_${name} GREATER_EQUAL last_y)
    message(FATAL_ERROR "the player leaves the screen in the ${name} run (${probe})")
  endif()
  message(STATUS "${name}: ${probe}")
endforeach()

# Each held direction moved the body on the picture that way (y grows downwards).
foreach(check IN ITEMS "left_right GREATER left_still" "right_left LESS right_still" "bottom_up LESS bottom_still"
                       "bottom_down GREATER bottom_still")
  string(REPLACE " " ";" check "${check}")
  list(GET check 0 moved)
  list(GET check 1 relation)
  list(GET check 2 still)
  if(NOT ${${moved}} ${relation} ${${still}})
    message(FATAL_ERROR "a held stick did not move the player: ${moved} ${${moved}}, ${still} ${${still}}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
