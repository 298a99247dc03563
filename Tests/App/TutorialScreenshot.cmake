# The first start in the window on the virtual clock (seed 5, a fresh data folder): at frame
# 600 the tutorial holds the first enemy in the play zone. The picture shows the field with
# the player (blue, by the barricade) and the walkers (red, up the field), the HUD's health
# bar (red, along the bottom), and no colour covers 90 % of it.
# Variables: RUN (the display wrapper, may be empty), GAME, CHECK (the colour checker), PROBE
# (the screenshot probe), CONTENT_DIR, WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND ${RUN} "${GAME}" --frames 600 --fixed-clock --seed 5 --screenshot "${WORK}/tutorial.png"
          --content-dir "${CONTENT_DIR}" --data-dir "${WORK}/data"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "0" OR output MATCHES "\\[error\\]" OR NOT EXISTS "${WORK}/tutorial.png")
  message(FATAL_ERROR "expected a clean windowed first start with its picture, got status '${status}':\n${output}")
endif()
if(NOT output MATCHES "Tutorial highlight on")
  message(FATAL_ERROR "the first start shows no tutorial highlight by frame 600:\n${output}")
endif()
execute_process(
  COMMAND "${CHECK}" "${WORK}/tutorial.png" player:220:230:525:310:615 walker:3:150:0:400:300 health:0:110:890:500:912
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the tutorial level's field, units or HUD do not show in ${WORK}/tutorial.png:\n${report}")
endif()
# The grass of the field, then the sky: each must leave more than a tenth of the picture to the rest.
foreach(range IN ITEMS "55;95;80;115;55;90" "100;130;145;175;190;220")
  execute_process(COMMAND "${PROBE}" "${WORK}/tutorial.png" ${range} RESULT_VARIABLE status OUTPUT_VARIABLE probe)
  if(NOT status STREQUAL "0" OR NOT probe MATCHES "pixels ([0-9]+) .* size ([0-9]+) ([0-9]+)")
    message(FATAL_ERROR "the tutorial picture cannot be read: ${probe}")
  endif()
  math(EXPR limit "${CMAKE_MATCH_2} * ${CMAKE_MATCH_3} * 9 / 10")
  if(CMAKE_MATCH_1 GREATER limit)
    message(FATAL_ERROR "one colour (${range}) covers over 90 % of ${WORK}/tutorial.png (${probe})")
  endif()
endforeach()

# A first start whose player taps the frozen walker (frame 275, where the finger points):
# after the first wave the auto-aim lesson lays the overlay's orange copy over the HUD's
# auto-aim button (frame 500); at frame 600 the speed-up lesson's copy covers the speed-up
# button and the auto-aim copy has gone with its lesson.
file(WRITE "${WORK}/tap.txt" "275 down 0 209 750\n277 up 0 209 750\n")
foreach(case IN ITEMS "500;copy:33:465:195:525:255;none" "600;copy:33:465:125:525:185;copy:33:465:195:525:255")
  list(GET case 0 frames)
  list(GET case 1 shown)
  list(GET case 2 gone)
  execute_process(
    COMMAND ${RUN} "${GAME}" --frames ${frames} --fixed-clock --auto-pick --seed 5 --screenshot "${WORK}/lesson-${frames}.png"
            --content-dir "${CONTENT_DIR}" --data-dir "${WORK}/lesson-${frames}" --input "${WORK}/tap.txt"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status STREQUAL "0" OR output MATCHES "\\[error\\]" OR NOT EXISTS "${WORK}/lesson-${frames}.png")
    message(FATAL_ERROR "expected a clean windowed first start with its picture at frame ${frames}, got '${status}':\n${output}")
  endif()
  execute_process(COMMAND "${CHECK}" "${WORK}/lesson-${frames}.png" ${shown} RESULT_VARIABLE status OUTPUT_VARIABLE report
                  ERROR_VARIABLE report)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "the lesson's button copy does not show in ${WORK}/lesson-${frames}.png:\n${report}")
  endif()
  if(NOT gone STREQUAL "none")
    execute_process(COMMAND "${CHECK}" "${WORK}/lesson-${frames}.png" ${gone} RESULT_VARIABLE status OUTPUT_VARIABLE report
                    ERROR_VARIABLE report)
    if(status STREQUAL "0")
      message(FATAL_ERROR "the auto-aim copy outlived its lesson in ${WORK}/lesson-${frames}.png:\n${report}")
    endif()
  endif()
endforeach()
