# Runs level 2 in its window on the virtual clock with a fixed seed, takes the picture
# mid-run and checks that the unit kinds standing at known places for this seed show
# their own colours there (boxes in pixels of the 540 x 960 window, from the top-left).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND ${RUN} "${GAME}" --level 2 --seed 25 --frames 3300 --fixed-clock --auto-pick --screenshot "${WORK}/level2.png"
          --content-dir "${CONTENT_DIR}" --data-dir "${WORK}/data"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "0" OR output MATCHES "\\[error\\]" OR NOT EXISTS "${WORK}/level2.png")
  message(FATAL_ERROR "expected a clean windowed run of level 2 with its picture, got status '${status}':\n${output}")
endif()
# Seed 25 draws the laser turret and the football girl first (the gunner comes later); at
# frame 3300 the player (blue) and the laser turret (its yellow lens) stand by the barricade,
# and up the field the football girl (yellow, the lens's hue) meets the walkers (red).
set(kinds player:220:230:525:310:615 laser:52:155:570:200:610 football_girl:52:245:125:275:175
          walker:3:360:60:390:110)
# The enemies up the field carry their health bars, and the hits on them float up as white
# numbers (between the HUD's wave text at the left and its clock at the right).
list(APPEND kinds bars:2:0:0:540:300 numbers:40:150:0:400:120)
execute_process(
  COMMAND "${CHECK}" "${WORK}/level2.png" ${kinds}
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the unit kinds are not told apart in ${WORK}/level2.png:\n${report}")
endif()
message(STATUS "${report}")
