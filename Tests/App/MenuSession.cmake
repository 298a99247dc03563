# The main menu in scripted sessions from a data folder where level 2 is unlocked.
# Headless: the level arrows show only where a level is reachable; a double tap on a ready
# box of a record whose boxes are both ready opens both (one press, two cases), the next
# record's one ready box opens alone, and the saved box states read [3,3] and [3,1]; a double
# tap on the case-shop button buys one case, and one on the armour offer buys it once.
# In the window (RUN wraps the display): the menu's picture; Play on level 1, its win, the
# end screen's button and back at the menu with the Bucks raised by the reward; the case
# opening's picture with the case model in the middle.
# Variables: RUN (the display wrapper, may be empty), GAME, PROBE (the screenshot probe),
# CONTENT_DIR, WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

set(levels_record [=[{"$type":"System.Collections.Generic.List`1[[System.Int32]], System.Private.CoreLib","$values":[2,2,1]}]=])
# Level 1 with all 3 waves done (both boxes ready), level 2 with 2 of its 4 (only the box at
# 0.45 ready; the other opens past 0.95).
set(progress_record [=[{"$type":"System.Collections.Generic.Dictionary`2[[System.Int32],[Implementations.Levels.ProgressData, Game]], System.Private.CoreLib","1":{"$type":"Implementations.Levels.ProgressData, Game","Level":1,"Waves":3,"Kills":12,"TotalUnits":12,"WinsAmount":1,"DefeatsCount":0,"CasesState":{"$type":"System.Int32[], System.Private.CoreLib","$values":[1,1]}},"2":{"$type":"Implementations.Levels.ProgressData, Game","Level":2,"Waves":2,"Kills":10,"TotalUnits":25,"WinsAmount":0,"DefeatsCount":1,"CasesState":{"$type":"System.Int32[], System.Private.CoreLib","$values":[1,1]}}}]=])

# Fails unless TEXT holds EXPECTED exactly COUNT times.
function(expect_count name text expected count)
  string(REGEX MATCHALL "${expected}" found "${text}")
  list(LENGTH found n)
  if(NOT n EQUAL count)
    message(FATAL_ERROR "${name}: expected \"${expected}\" ${count} times, found ${n}:\n${text}")
  endif()
endfunction()

# ---- Headless (a 1080 x 1920 screen, script points in pixels from the bottom-left): arrows
# at y 1580 (left x 110, right x 970), the boxes at y 1140 (x 340 and 740), the reward
# screen's open and take buttons at (540, 860) and (540, 360), the case-shop button at
# (280, 710), the case screen's close button at (540, 310) and the armour offer's buy button
# at (805, 645).
set(data "${WORK}/data-boxes")
file(WRITE "${data}/Levels.database" "${levels_record}")
file(WRITE "${data}/LevelProgress.database" "${progress_record}")
file(WRITE "${WORK}/boxes.txt" [=[
100 down 0 970 1580
102 up 0 970 1580
120 down 0 110 1580
122 up 0 110 1580
140 down 0 970 1580
142 up 0 970 1580
160 down 0 340 1140
162 up 0 340 1140
164 down 0 340 1140
166 up 0 340 1140
200 down 0 540 860
202 up 0 540 860
230 down 0 540 360
232 up 0 540 360
300 down 0 340 1140
302 up 0 340 1140
340 down 0 540 860
342 up 0 540 860
370 down 0 540 360
372 up 0 540 360
420 down 0 280 710
422 up 0 280 710
424 down 0 280 710
426 up 0 280 710
520 down 0 540 310
522 up 0 540 310
560 down 0 805 645
562 up 0 805 645
564 down 0 805 645
566 up 0 805 645
]=])
run_menu("the headless menu session" output "${GAME}" --headless --frames 600 --seed 1 --content-dir "${CONTENT_DIR}"
         --data-dir "${data}" --input "${WORK}/boxes.txt")
# The hidden right arrow at level 2 ignores its tap; left to 1, right back to 2.
string(REGEX MATCHALL "The main menu (shows|selects) level [0-9][^\n]*" steps "${output}")
set(expected_steps
    "The main menu shows level 2 of 2: left arrow shown, right arrow hidden"
    "The main menu selects level 1"
    "The main menu shows level 1 of 2: left arrow hidden, right arrow shown"
    "The main menu selects level 2"
    "The main menu shows level 2 of 2: left arrow shown, right arrow hidden")
if(NOT steps STREQUAL expected_steps)
  message(FATAL_ERROR "the level arrows went:\n${steps}\nexpected:\n${expected_steps}\n${output}")
endif()
expect_count("the box openings" "${output}" "Reward box [0-9] of level [0-9]" 2)
expect_text("the open-all press" "${output}" "Reward box 0 of level 1 opened: 5 rewards")
expect_text("the one-box press" "${output}" "Reward box 0 of level 2 opened: 2 rewards")
expect_count("the taken cases" "${output}" "The reward screen closes: the case is taken" 2)
expect_count("the bought cases" "${output}" "The case screen opens \"Level Case\"" 1)
# The armour pack, pressed twice, is bought once; bought, it leaves the menu.
expect_count("the bought offers" "${output}" "The shop offer '[^']*' is bought" 1)
file(READ "${data}/LevelProgress.database" progress)
foreach(level_state IN ITEMS "\"Level\":1,[^}]*\"\\$values\":\\[3,3\\]" "\"Level\":2,[^}]*\"\\$values\":\\[3,1\\]")
  if(NOT progress MATCHES "${level_state}")
    message(FATAL_ERROR "the saved box states do not match ${level_state}:\n${progress}")
  endif()
endforeach()
# Four openings in all (two, one, one bought): the next is the fifth.
file(READ "${data}/OpenedCasesCount.database" counts)
expect_text("the saved case openings" "${counts}" "\"Level Case\":5")

# ---- In the window (540 x 960, points halved).
function(run_window what out)
  run_menu("${what}" output ${RUN} "${GAME}" --fixed-clock --seed 6 --content-dir "${CONTENT_DIR}" ${ARGN})
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

set(data "${WORK}/data-window")
file(WRITE "${data}/Levels.database" "${levels_record}")
run_window("the menu picture run" output --frames 90 --data-dir "${data}" --screenshot "${WORK}/menu.png")
# Level 2 of 2: the white left arrow shows at the top left, the right one does not.
probe("${WORK}/menu.png" "the left arrow" 500 240 255 240 255 240 255 0 100 120 250)
probe("${WORK}/menu.png" "the right arrow" 0 240 255 240 255 240 255 420 100 540 250)

# Left to level 1, Play, the level won (seeded, picks by the run's random source), the end
# screen's claim button at (170, 310) pressed twice, and the menu again.
file(WRITE "${WORK}/play.txt" [=[
100 down 0 55 790
102 up 0 55 790
130 down 0 270 220
132 up 0 270 220
2100 down 0 170 310
2102 up 0 170 310
2104 down 0 170 310
2106 up 0 170 310
]=])
run_window("the played session" output --auto-pick --frames 2300 --data-dir "${data}" --input "${WORK}/play.txt"
           --screenshot "${WORK}/back.png")
foreach(expected IN ITEMS "The main menu plays level 1" "Level 1 won" "rewards: Bucks +120"
                          "The player goes back to the main menu from the end screen")
  expect_text("the played session" "${output}" "${expected}")
endforeach()
expect_count("the played session's menus" "${output}" "The main menu is shown" 2)
expect_count("the played session's claims" "${output}" "goes back to the main menu" 1)
read_bucks("${data}" bucks)
if(NOT bucks EQUAL 120)
  message(FATAL_ERROR "back at the menu the saved Bucks are ${bucks}, expected the reward's 120")
endif()
# The Bucks counter at the top right shows its digits.
probe("${WORK}/back.png" "the Bucks counter" 40 230 255 200 240 100 160 400 35 520 70)

# A case bought from that folder (120 Bucks, the case costs 100): the case model opens in
# the middle of the screen, with the menu layers out of the way.
file(WRITE "${WORK}/case.txt" "100 down 0 140 355\n102 up 0 140 355\n")
run_window("the case opening" output --frames 140 --data-dir "${data}" --input "${WORK}/case.txt"
           --screenshot "${WORK}/case.png")
expect_text("the case opening" "${output}" "The case screen opens \"Level Case\"")
probe("${WORK}/case.png" "the case model" 3000 90 200 50 130 20 80 100 400 440 720)

# ---- The task panel, the navigation bar's third tab (bottom right): headless, the tab shows
# the daily list, MAIN (770, 1700) the main one, DAILY (310, 1700) the daily one again, and a
# claim pays the task and the ladder's rung it reaches; in
# the window its picture shows the daily list's time to its reset under the tabs.
set(data "${WORK}/data-tasks")
file(WRITE "${data}/Levels.database" "${levels_record}")
file(WRITE "${WORK}/tasks.txt" "100 down 0 995 85\n102 up 0 995 85\n160 down 0 770 1700\n162 up 0 770 1700\n"
                               "200 down 0 310 1700\n202 up 0 310 1700\n240 down 0 934 1274\n242 up 0 934 1274\n")
run_menu("the headless task panel" output "${GAME}" --headless --frames 300 --seed 1 --content-dir "${CONTENT_DIR}"
         --data-dir "${data}" --input "${WORK}/tasks.txt")
string(REGEX MATCHALL "The task panel shows the [a-z]+ tasks" shown "${output}")
if(NOT shown STREQUAL "The task panel shows the daily tasks;The task panel shows the main tasks;The task panel shows the daily tasks")
  message(FATAL_ERROR "the task panel's tabs went:\n${shown}\n${output}")
endif()
# The first row is the done and unclaimed "Come back today"; its CLAIM (934, 1274) pays its 10
# task points, which reach the first rung of the ladder: its 50 Bucks are paid at once.
read_bucks("${data}" bucks)
if(NOT bucks EQUAL 50)
  message(FATAL_ERROR "after the claim the saved Bucks are ${bucks}, expected the first rung's 50")
endif()
file(WRITE "${WORK}/tasks-window.txt" "60 down 0 497 42\n62 up 0 497 42\n")
run_window("the task panel picture" output --frames 120 --data-dir "${data}" --input "${WORK}/tasks-window.txt"
           --screenshot "${WORK}/tasks.png")
expect_text("the task panel picture" "${output}" "The task panel shows the daily tasks")
probe("${WORK}/tasks.png" "the daily reset timer" 40 230 255 200 240 100 160 200 140 340 175)

# ---- The upgrade mark on the inventory tab (headless): a saved game with 30 weapon scrolls and
# no Bucks (MenuSession/Inventories.database) wears a pistol it cannot pay to upgrade, so the
# mark stays off; the Bucks of a level box pay for it and the mark lights once.
set(data "${WORK}/data-mark")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/MenuSession/Inventories.database" DESTINATION "${data}")
file(WRITE "${data}/Levels.database" "${levels_record}")
file(WRITE "${data}/LevelProgress.database" "${progress_record}")
run_menu("the menu without Bucks" output "${GAME}" --headless --frames 90 --seed 1 --content-dir "${CONTENT_DIR}"
         --data-dir "${data}")
expect_count("the mark without Bucks" "${output}" "upgrade mark is shown" 0)
file(WRITE "${WORK}/mark.txt" "100 down 0 340 1140\n102 up 0 340 1140\n")
run_menu("the menu paid by a box" output "${GAME}" --headless --frames 200 --seed 1 --content-dir "${CONTENT_DIR}"
         --data-dir "${data}" --input "${WORK}/mark.txt")
expect_text("the menu paid by a box" "${output}" "Reward box 0 of level 1 opened")
expect_count("the mark after the box" "${output}" "The navigation bar's upgrade mark is shown" 1)

# ---- The player's figure under the reward panel (headless): a fast drag to the right across
# the strip below the panel turns it at most 3 degrees a frame, the negative way: 20 frames of
# dragging let it go at -60 degrees.
set(data "${WORK}/data-preview")
file(WRITE "${data}/Levels.database" "${levels_record}")
set(drag "60 down 0 200 900\n")
foreach(frame RANGE 61 80)
  math(EXPR x "200 + (${frame} - 60) * 40")
  string(APPEND drag "${frame} move 0 ${x} 900\n")
endforeach()
string(APPEND drag "81 up 0 1000 900\n")
file(WRITE "${WORK}/drag.txt" "${drag}")
run_menu("the dragged preview" output "${GAME}" --headless --frames 120 --seed 1 --content-dir "${CONTENT_DIR}"
         --data-dir "${data}" --input "${WORK}/drag.txt")
expect_count("the dragged preview" "${output}" "The preview 'Player Preview' is let go at -60 degrees" 1)
