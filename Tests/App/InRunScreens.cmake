# The HUD and the in-run screens in scripted runs of level 1 (seed 6) and level 3 (seed 1).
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
# The speed-up button shows once its lesson is passed: this player has passed it.
file(WRITE "${WORK}/data-speed/Tutorial.database"
     "{\"$type\":\"System.Collections.Generic.List`1[[System.String, System.Private.CoreLib]], System.Private.CoreLib\",\"$values\":[\"Speed Up Tutorial\"]}")
run_game("the sped-up run of level 1" 20000 output --level 1 --seed 6 --content-dir "${CONTENT_DIR}"
         --data-dir "${WORK}/data-speed" --input "${WORK}/speed.txt")
foreach(expected IN ITEMS "HUD buttons: auto aim hidden, speed-up shown" "Time scale 1.5" "Level-up draw 1: picked" "The level-up screen closed; time scale 1.5"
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

# Level 3 (seed 1) with its boss wave, headless. A tap on the pause button while the first
# level-up choice is open is refused (the game has paused the run for the choice), the
# choice goes on and the level is won; the boss reaching the field turns the waves text to
# "Boss". A tap in the frame after the level-up, before the draw opens, pauses the run, and
# the draw then waits behind the pause screen instead of opening under it.
run_game("the untouched run of level 3" 30000 output --level 3 --seed 1 --content-dir "${CONTENT_DIR}"
         --data-dir "${WORK}/data-boss" --event-log "${WORK}/events-boss.txt")
file(READ "${WORK}/events-boss.txt" events)
if(NOT events MATCHES "([0-9]+) GameplayLevelUp")
  message(FATAL_ERROR "the run of level 3 logged no level-up:\n${events}")
endif()
set(level_up ${CMAKE_MATCH_1})
math(EXPR down "${level_up} + 3")
math(EXPR up "${level_up} + 4")
file(WRITE "${WORK}/pause-choice.txt" "${down} down 0 990 1750\n${up} up 0 990 1750\n")
run_game("the run of level 3 tapping pause during the choice" 30000 output --level 3 --seed 1
         --content-dir "${CONTENT_DIR}" --data-dir "${WORK}/data-pause-choice" --input "${WORK}/pause-choice.txt")
set(rest "${output}")
foreach(expected IN ITEMS "Pause refused: the run is not going or is paused by the game" "Level-up draw 1: picked"
                          "HUD: the boss is on the field; the waves text reads \"Boss\"" "Level 3 won")
  string(FIND "${rest}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the run tapping pause during the choice: expected \"${expected}\" after the lines before it in:\n${output}")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
if(output MATCHES "\\[info\\] Paused")
  message(FATAL_ERROR "the pause tap during the level-up choice paused the run:\n${output}")
endif()
math(EXPR down "${level_up} + 1")
math(EXPR up "${level_up} + 2")
math(EXPR cap "${level_up} + 600")
file(WRITE "${WORK}/pause-before.txt" "${down} down 0 990 1750\n${up} up 0 990 1750\n")
execute_process(COMMAND "${GAME}" --headless --frames ${cap} --level 3 --seed 1 --content-dir "${CONTENT_DIR}"
                        --data-dir "${WORK}/data-pause-before" --input "${WORK}/pause-before.txt"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR output MATCHES "\\[error\\]|\\[warning\\]")
  message(FATAL_ERROR "the run pausing before the draw exited ${status} or logged a problem:\n${output}")
endif()
expect_text("the run pausing before the draw" "${output}" "Paused")
if(output MATCHES "Level-up draw 1")
  message(FATAL_ERROR "the level-up draw opened under the pause screen:\n${output}")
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
