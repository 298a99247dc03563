# The HUD and the in-run screens in scripted runs of level 1 (seed 6).
# Headless: a tap on the speed-up button sets the time scale to 1.5, the level-up choices
# (tapped by the seeded pick) give it back at 1.5, the first run writes the auto-aim record
# "false", and the level is won as without the taps.
# In the window (RUN wraps the display): a picture mid-run shows the health bar (red, along
# the bottom), the experience bar (light blue, under it) and the wave text (white, top left);
# a tap on the middle card of the first level-up picks that card; the win screen lists the
# rewards the level granted.
# Variables: RUN (the display wrapper, may be empty), GAME, CHECK (the colour checker), PROBE
# (the screenshot probe), CONTENT_DIR, WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

# A headless screen is 1080 x 1920 (the window 540 x 960); script points are pixels from the
# bottom-left. The speed-up button stands at the top right (x 930-1050, y 250-370 from the top).
file(WRITE "${WORK}/speed.txt" "100 down 0 990 1610\n102 up 0 990 1610\n")
run_game("the sped-up run of level 1" 20000 output --level 1 --seed 6 --content-dir "${CONTENT_DIR}"
         --data-dir "${WORK}/data-speed" --input "${WORK}/speed.txt")
foreach(expected IN ITEMS "Time scale 1.5" "Level-up draw 1: picked" "The level-up screen closed; time scale 1.5"
                          "Level 1 won")
  expect_text("the sped-up run" "${output}" "${expected}")
endforeach()
string(FIND "${output}" "The level-up screen closed; time scale 1\n" normal)
if(NOT normal EQUAL -1)
  message(FATAL_ERROR "a level-up during speed-up gave the time scale back at 1:\n${output}")
endif()
file(READ "${WORK}/data-speed/AutoAimKey.database" auto_aim)
string(STRIP "${auto_aim}" auto_aim)
if(NOT auto_aim STREQUAL "false")
  message(FATAL_ERROR "the first run wrote the auto-aim record '${auto_aim}', expected false")
endif()

# Runs the game in the window on the virtual clock; OUT gets its log.
function(run_window what out)
  execute_process(COMMAND ${RUN} "${GAME}" --fixed-clock --level 1 --seed 6 --content-dir "${CONTENT_DIR}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status STREQUAL "0" OR output MATCHES "\\[error\\]")
    message(FATAL_ERROR "${what} ended with status '${status}':\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# One run gives the HUD's picture at frame 400 and, later, the tapped level-up. The first
# level-up comes at frame 578 with this seed; its cards are up by frame 590. The middle card
# stands at the screen's centre.
file(WRITE "${WORK}/tap.txt" "620 down 0 270 480\n622 up 0 270 480\n")
run_window("the tapped level-up run" tapped --frames 700 --data-dir "${WORK}/data-tap" --input "${WORK}/tap.txt"
           --event-log "${WORK}/events-tap.txt" --screenshot-at "400:${WORK}/hud.png" --screenshot "${WORK}/tap.png")
# Health bar (hue 0) across the bottom, experience bar (hue 198) filled from its left end.
execute_process(COMMAND "${CHECK}" "${WORK}/hud.png" health:0:110:890:500:912 experience:198:92:926:140:948
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the HUD bars do not show in ${WORK}/hud.png:\n${report}")
endif()
# The wave text: white glyphs in the top-left corner (the clock's are at the top right; the
# damage numbers float up the field, outside this corner).
execute_process(COMMAND "${PROBE}" "${WORK}/hud.png" 235 255 235 255 235 255 0 0 130 100
                RESULT_VARIABLE status OUTPUT_VARIABLE probe ERROR_VARIABLE probe)
if(NOT status STREQUAL "0" OR NOT probe MATCHES "pixels ([0-9]+) box (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) (-?[0-9]+)")
  message(FATAL_ERROR "the HUD picture cannot be read: ${probe}")
endif()
if(CMAKE_MATCH_1 LESS 100 OR CMAKE_MATCH_2 GREATER 40 OR CMAKE_MATCH_3 GREATER 40 OR CMAKE_MATCH_5 GREATER 70)
  message(FATAL_ERROR "the wave text does not show at the top left of ${WORK}/hud.png (${probe})")
endif()

expect_text("the tapped run" "${tapped}" "Screenshot of frame 400 written")
expect_text("the tapped run" "${tapped}" "Level-up draw 1: picked Support Gunner of 3 skills offered")
file(READ "${WORK}/events-tap.txt" events)
expect_text("the tapped run's events" "${events}" "SkillAppliedEvent Skill=\"Gunner Support\" Level=1")

# The level ends by frame 1640 with this seed; the end screen shows a few frames later.
run_window("the won run" output --auto-pick --frames 2000 --data-dir "${WORK}/data-win" --screenshot "${WORK}/win.png")
foreach(expected IN ITEMS "Level 1 won" "rewards: Bucks +120, Weapon Scroll +1"
                          "The win screen of level 1 asks for the rewards of a first-won level (wins 1)"
                          "The end screen shows the rewards: Bucks +120, Weapon Scroll +1")
  expect_text("the won run" "${output}" "${expected}")
endforeach()
# A second win of the level (wins now 2) asks for the rewards of an already completed level.
run_window("the second won run" output --auto-pick --frames 2000 --data-dir "${WORK}/data-win")
expect_text("the second won run" "${output}"
            "The win screen of level 1 asks for the rewards of an already completed level (wins 2)")
