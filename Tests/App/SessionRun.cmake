# One player's session from an empty data folder, scripted (seed 5): the first start's
# tutorial level (the first enemy and then the first drop tapped where the finger points), its win screen and
# "Play on", the main menu, level 1 played from the menu at speed 1.5 and won, its win
# screen, back at the menu the level's reward boxes and their case, a case bought from the
# shop, the armour offer, the inventory with the rifle equipped from its popup and the armour worn and
# upgraded, and level 2 started. Headless runs first find the frames where the tutorial
# highlights and the two level ends fall, so the taps follow the content; the window run (RUN
# wraps the display) then plays the whole session, each step is checked in its log in
# order, and a picture of each screen is checked for colours at known places. A second run
# on the same data folder starts at the main menu with what the first one earned: the
# Bucks, the rifle and the armour worn, the armour at level 2, the armour offer bought,
# level 1's boxes taken, level 2 unlocked, no tutorial.
# Variables: RUN (the display wrapper, may be empty), GAME, PROBE (the screenshot probe),
# CONTENT_DIR, WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

# The taps of the session, "FRAME X Y" in headless pixels (1080 x 1920, from the bottom-left).
set(taps)
macro(tap frame x y)
  list(APPEND taps "${frame} ${x} ${y}")
endmacro()

# Writes the taps as an input script to FILE, with every point divided by SCALE (1 headless,
# 2 for the 540 x 960 window).
function(write_taps file scale)
  set(text "")
  foreach(entry IN LISTS taps)
    separate_arguments(parts UNIX_COMMAND "${entry}")
    list(GET parts 0 frame)
    list(GET parts 1 x)
    list(GET parts 2 y)
    math(EXPR x "${x} / ${scale}")
    math(EXPR y "${y} / ${scale}")
    math(EXPR up "${frame} + 2")
    string(APPEND text "${frame} down 0 ${x} ${y}\n${up} up 0 ${x} ${y}\n")
  endforeach()
  file(WRITE "${file}" "${text}")
endfunction()

set(common --seed 5 --content-dir "${CONTENT_DIR}")

# Plays the taps so far headless from a first start for CAP frames; FRAMES gets the frames of
# the won level ends in its event log, LOG its log.
function(level_ends name cap frames log)
  write_taps("${WORK}/${name}.txt" 1)
  run_menu("the headless run '${name}'" output "${GAME}" --headless --frames ${cap} ${common}
              --data-dir "${WORK}/${name}" --input "${WORK}/${name}.txt" --event-log "${WORK}/${name}.events")
  file(STRINGS "${WORK}/${name}.events" ends REGEX "^[0-9]+ LevelFinishedEvent Won=1")
  list(TRANSFORM ends REPLACE " .*" "")
  set(${frames} "${ends}" PARENT_SCOPE)
  set(${log} "${output}" PARENT_SCOPE)
endfunction()

# ---- Where the steps fall. Untouched, the tutorial stops the game on the first enemy in the
# play zone and names the place of its finger.
level_ends(untouched 900 ends output)
highlight_tap("the first start within 900 frames" "${WORK}/untouched.events" "([0-9]+) TutorialObjectHighlighted"
              "${output}" "[^']+" finger_frame x y)
tap(${finger_frame} ${x} ${y})

# The enemy tapped, the drop lesson stops the game on the first drop and names its place.
math(EXPR cap "${finger_frame} + 2000")
level_ends(dropped ${cap} ends output)
highlight_tap("the first drop within ${cap} frames" "${WORK}/dropped.events"
              "([0-9]+) DropDroppedEvent\n[0-9]+ TutorialObjectHighlighted" "${output}" "Gameplay Drop" drop_frame x y)
tap(${drop_frame} ${x} ${y})

math(EXPR cap "${drop_frame} + 3000")
level_ends(tutorial ${cap} ends output)
list(LENGTH ends count)
if(count LESS 1)
  message(FATAL_ERROR "the tutorial level was not won within ${cap} frames")
endif()
list(GET ends 0 tutorial_end)
# The win screen's "Play on" (340, 620), pressed twice (the second press finds the menu
# loading); the menu opens on level 2, its left arrow (110, 1580) selects level 1, Play
# (540, 440) starts it, and the speed-up button at the top right (990, 1610) plays it at 1.5.
math(EXPR claim "${tutorial_end} + 70")
math(EXPR claim_again "${tutorial_end} + 74")
math(EXPR left "${tutorial_end} + 130")
math(EXPR play "${tutorial_end} + 160")
math(EXPR speed "${play} + 40")
tap(${claim} 340 620)
tap(${claim_again} 340 620)
tap(${left} 110 1580)
tap(${play} 540 440)
tap(${speed} 990 1610)

math(EXPR cap "${play} + 3000")
level_ends(level1 ${cap} ends output)
list(LENGTH ends count)
if(count LESS 2)
  message(FATAL_ERROR "level 1 played from the menu was not won within ${cap} frames")
endif()
list(GET ends 1 level1_end)
# Back at the menu: the first reward box twice (340, 1140: it opens every ready box), the
# reward screen's open (540, 860) and take (540, 360) buttons, the case shop (280, 710) and
# the case screen's close button (540, 310), the armour offer's buy button (805, 645); the
# inventory tab (740, 85), its first row (165, 1285: the rifle) and the equip popup's equip
# button (340, 580), "Equip best" (540, 320: the armour), the armour slot (415, 1575), the
# upgrade popup's level-up (240, 580) and close (840, 576) buttons; the menu tab (340, 80)
# and Play (540, 440) on level 2.
foreach(step IN ITEMS "70 340 620" "74 340 620" "130 340 1140" "134 340 1140" "170 540 860" "250 540 360"
                      "290 280 710" "370 540 310" "400 805 645" "420 740 85" "450 165 1285" "480 340 580"
                      "500 540 320" "520 415 1575" "560 240 580" "590 840 576" "610 340 80" "640 540 440")
  separate_arguments(parts UNIX_COMMAND "${step}")
  list(GET parts 0 offset)
  list(GET parts 1 x)
  list(GET parts 2 y)
  math(EXPR frame "${level1_end} + ${offset}")
  tap(${frame} ${x} ${y})
endforeach()
math(EXPR session_end "${level1_end} + 790")

# ---- The session in the window, with a picture of each screen it passes.
set(pictures
    "tutorial ${finger_frame} -20" "tutorial-won ${tutorial_end} 60" "menu ${tutorial_end} 120"
    "level1 ${play} 500" "level1-won ${level1_end} 60" "menu-back ${level1_end} 120"
    "rewards ${level1_end} 230" "case ${level1_end} 330" "equip ${level1_end} 470" "upgrade ${level1_end} 580"
    "level2 ${level1_end} 780")
set(picture_args)
foreach(entry IN LISTS pictures)
  separate_arguments(parts UNIX_COMMAND "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 base)
  list(GET parts 2 offset)
  math(EXPR frame "${base} + ${offset}")
  list(APPEND picture_args --screenshot-at "${frame}:${WORK}/${name}.png")
endforeach()
write_taps("${WORK}/window.txt" 2)
set(data "${WORK}/data")
run_menu("the windowed session" session ${RUN} "${GAME}" --fixed-clock --auto-pick --frames ${session_end}
            ${common} --data-dir "${data}" --input "${WORK}/window.txt" ${picture_args})

# Each step in the log, each after the ones before it.
set(rest "${session}")
foreach(expected IN ITEMS
        "Scene 'TutorialLevel' loaded" "Tutorial highlight on" "Tutorial highlight lifted; time scale 1"
        "the sequence is passed" "Tutorial: the highlighted drop 'Gameplay Drop' was tapped and picked up"
        "Level 1 won" "The end screen shows the rewards: Bucks +120, Weapon Scroll +1"
        "The player goes back to the main menu from the end screen" "The main menu shows level 2 of 2"
        "The main menu selects level 1" "The main menu plays level 1" "Scene 'Level1' loaded" "Time scale 1.5"
        "The win screen of level 1 asks for the rewards of an already completed level (wins 2)"
        "The player goes back to the main menu from the end screen" "Reward box 0 of level 1 opened"
        "The reward screen closes: the case is taken" "The case screen opens \"Level Case\""
        "is bought" "The inventory screen is shown" "The player equips Weapon Rifle from the equip popup"
        "The player equips the best items" "The upgrade popup shows Leather Armor at level 1"
        "The upgrade popup shows Leather Armor at level 2" "The main menu plays level 2" "Scene 'Level2' loaded")
  string(FIND "${rest}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the windowed session: expected \"${expected}\" after the steps before it in:\n${session}")
  endif()
  string(LENGTH "${expected}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
string(REGEX MATCHALL "Level 1 won: " wins "${session}")
list(LENGTH wins count)
if(NOT count EQUAL 2 OR session MATCHES "Level [0-9] lost")
  message(FATAL_ERROR "the windowed session did not win level 1 twice and lose nothing:\n${session}")
endif()

# Per screen (a picture of the 540 x 960 window, boxes from its top-left): what shows, the least pixel count, the colour bounds and the box.
set(orange "230 255 140 175 30 70")
set(title_yellow "230 255 195 235 40 110")
set(digits "230 255 200 240 100 160")
set(offer_panel "220 240 225 245 235 255")
set(expectations
    "tutorial|the health bar along the bottom|2000|90 255 0 60 0 60|90 885 510 915"
    "tutorial-won|the yellow Victory title|1500|${title_yellow}|150 215 390 275"
    "tutorial-won|the orange Play on button|5000|${orange}|80 620 260 680"
    "menu|the Bucks counter's digits|40|${digits}|400 35 520 70"
    "menu|the orange Play button|15000|${orange}|130 695 410 785"
    "menu|the armour offer's light panel|5000|${offer_panel}|290 550 515 660"
    "level1|the health bar along the bottom|2000|90 255 0 60 0 60|90 885 510 915"
    "level1|the orange pause button|1500|${orange}|465 55 525 115"
    "level1-won|the yellow Victory title|1500|${title_yellow}|150 215 390 275"
    "menu-back|the Bucks counter's digits|40|${digits}|400 35 520 70"
    "menu-back|the orange Play button|15000|${orange}|130 695 410 785"
    "rewards|the orange take button|10000|${orange}|160 745 380 815"
    "rewards|the yellow title|1000|${title_yellow}|110 150 430 200"
    "case|the brown case model in the middle|3000|90 200 50 130 20 80|100 400 440 720"
    "case|the yellow title|1000|${title_yellow}|110 95 430 145"
    "equip|the orange equip and close buttons|15000|${orange}|80 640 460 700"
    "upgrade|the orange close button|5000|${orange}|350 640 490 700"
    "upgrade|the item card|8000|200 255 200 255 200 255|205 265 335 395"
    "level2|the health bar along the bottom|2000|90 255 0 60 0 60|90 885 510 915"
    "level2|the orange pause button|1500|${orange}|465 55 525 115")
foreach(entry IN LISTS expectations)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 what)
  list(GET fields 2 min)
  list(GET fields 3 colour)
  list(GET fields 4 box)
  separate_arguments(colour UNIX_COMMAND "${colour}")
  separate_arguments(box UNIX_COMMAND "${box}")
  probe("${WORK}/${name}.png" "${what}" ${min} ${colour} ${box})
endforeach()

# ---- A second start on the same folder: the main menu at once, with the first run's pay and
# purchases; the inventory tab (370, 42 in the window) and the armour slot (207, 787) show the
# armour's upgrade at level 2, and after the popup's close button (420, 288) the weapon slot
# (82, 787) shows the rifle's.
read_bucks("${data}" bucks)
file(WRITE "${WORK}/second.txt" "60 down 0 370 42\n62 up 0 370 42\n100 down 0 207 787\n102 up 0 207 787\n"
     "140 down 0 420 288\n142 up 0 420 288\n170 down 0 82 787\n172 up 0 82 787\n")
run_menu("the second start" second ${RUN} "${GAME}" --fixed-clock --frames 220 ${common} --data-dir "${data}"
            --input "${WORK}/second.txt" --screenshot-at "50:${WORK}/second-menu.png")
# The menu's lessons may start (the first run earned scrolls and a cap); the gameplay tutorial
# and its level must not come back.
if(second MATCHES "Tutorial (step|sequence) [^\n]*'Gameplay Tutorial'|Scene 'TutorialLevel' loaded")
  message(FATAL_ERROR "the second start played the tutorial again:\n${second}")
endif()
foreach(expected IN ITEMS "Inventory Main loaded: Bucks ${bucks}," "Weapon Rifle 1" "Leather Armor 1"
                          "Scene 'MainMenu' loaded" "The main menu shows level 2 of 2" "The inventory screen is shown"
                          "The upgrade popup shows Leather Armor at level 2:"
                          "The upgrade popup shows Weapon Rifle at level 1:")
  expect_text("the second start" "${second}" "${expected}")
endforeach()
separate_arguments(digits UNIX_COMMAND "${digits}")
separate_arguments(offer_panel UNIX_COMMAND "${offer_panel}")
probe("${WORK}/second-menu.png" "the Bucks counter's digits" 40 ${digits} 400 35 520 70)
probe("${WORK}/second-menu.png" "the armour offer bought before" 0 ${offer_panel} 290 550 515 660)
# Level 1's record: won twice, both reward boxes taken.
file(READ "${data}/LevelProgress.database" progress)
if(NOT progress MATCHES "\"Level\":1,[^}]*\"WinsAmount\":2,[^}]*\"\\$values\":\\[3,3\\]")
  message(FATAL_ERROR "the saved record of level 1 is not two wins with both boxes taken:\n${progress}")
endif()
