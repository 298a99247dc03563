# The menu's inventory in scripted runs over a saved game with level 2 unlocked and spare
# equipment (InventoryMenu/*.database: two pistols, two rifles, two armors, a cap, a bag,
# three armor scrolls, the baseball, cheerleader and football girl supports once each; the
# first start wears a pistol).
# Headless: a double tap on the inventory tab shows the screen once; a double tap on the first
# row opens the equip popup, whose double-tapped equip button wears the rifle once; the sort
# button switches the list to class order; the sell-duplicates button lists one row per kind to
# sell, the sale refunds 100 bucks per item and saves them, and the list is left with exactly one
# row per unequipped item.
# In the window (RUN wraps the display): a picture of the inventory shows its title and buttons.
# Variables: RUN (the display wrapper, may be empty), GAME, CHECK (the colour checker),
# CONTENT_DIR, WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

# Copies the saved game into a fresh data folder DIR.
function(fresh_data dir)
  file(REMOVE_RECURSE "${dir}")
  file(COPY "${CMAKE_CURRENT_LIST_DIR}/InventoryMenu/Inventories.database"
            "${CMAKE_CURRENT_LIST_DIR}/InventoryMenu/Levels.database" DESTINATION "${dir}")
endfunction()

# Runs the menu for FRAMES frames with ARGN; it must exit 0 without an error or a warning.
function(run_menu what frames out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status STREQUAL "0" OR output MATCHES "\\[error\\]|AddressSanitizer|runtime error:")
    message(FATAL_ERROR "${what} ended with status '${status}':\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Fails when TEXT holds EXPECTED other than exactly once.
function(expect_once name text expected)
  string(REGEX MATCHALL "${expected}" found "${text}")
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${name}: expected \"${expected}\" once, found ${count} times in:\n${text}")
  endif()
endfunction()

# A headless screen is 1080 x 1920; script points are pixels from the bottom-left. The
# inventory tab stands at the bottom right (740, 85), the first row at (165, 1285), the equip
# popup's equip button at (340, 580), the sort and sell-duplicates buttons at (200, 320) and
# (880, 320), the sell popup's sell and claim buttons at (320, 620) and (540, 660).
file(WRITE "${WORK}/inventory.txt" "100 down 0 740 85\n101 up 0 740 85\n103 down 0 740 85\n104 up 0 740 85\n"
  "140 down 0 165 1285\n141 up 0 165 1285\n143 down 0 165 1285\n144 up 0 165 1285\n"
  "180 down 0 340 580\n181 up 0 340 580\n182 down 0 340 580\n183 up 0 340 580\n"
  "220 down 0 200 320\n221 up 0 200 320\n"
  "260 down 0 880 320\n261 up 0 880 320\n"
  "300 down 0 320 620\n301 up 0 320 620\n303 down 0 320 620\n304 up 0 320 620\n"
  "340 down 0 540 660\n341 up 0 540 660\n")
fresh_data("${WORK}/data")
run_menu("the inventory run" 400 output "${GAME}" --headless --frames 400 --seed 1 --content-dir "${CONTENT_DIR}"
         --data-dir "${WORK}/data" --input "${WORK}/inventory.txt")
if(output MATCHES "\\[warning\\]")
  message(FATAL_ERROR "the inventory run logged a warning:\n${output}")
endif()
expect_once("the inventory run" "${output}" "The inventory screen is shown")
expect_text("the inventory run" "${output}" "Scene 'MainMenu' loaded")
expect_text("the inventory run" "${output}"
            "The inventory lists 7 items by QUALITY: Weapon Rifle, Weapon Rifle, Weapon Pistol, Leather Armor")
expect_once("the inventory run" "${output}" "The player equips Weapon Rifle from the equip popup")
expect_text("the inventory run" "${output}"
            "The inventory lists 7 items by CLASS: Weapon Rifle, Weapon Pistol, Weapon Pistol, Leather Armor")
expect_once("the inventory run" "${output}" "The sell popup lists Weapon Rifle x1, Weapon Pistol x1, Leather Armor x1")
expect_once("the inventory run" "${output}" "The sale sold 3 of 3 items: Bucks \\+300")
string(REGEX MATCHALL "The inventory lists [^\n]*" lists "${output}")
list(GET lists -1 last)
if(NOT last STREQUAL "The inventory lists 4 items by CLASS: Weapon Pistol, Leather Armor, Baseball Cap, Sports Bag")
  message(FATAL_ERROR "after the sale the list reads \"${last}\", expected one row per unequipped item")
endif()
file(READ "${WORK}/data/Inventories.database" saved)
foreach(kind IN ITEMS "Weapon Pistol" "Weapon Rifle" "Leather Armor")
  string(REGEX MATCHALL "\"_value\":\"${kind}\"" entries "${saved}")
  list(LENGTH entries count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "the saved inventory holds ${count} of ${kind} after the sale, expected 1")
  endif()
endforeach()
if(NOT saved MATCHES "\"_value\":\"Bucks\"}]}},{\"Key\":{\"\\$type\":\"Implementations.Fundamentals.DynamicsTag, Game\"},\"Value\":{[^}]*},{\"\\$type\":\"Implementations.Items.AmountAttribute, Game\",\"_value\":300,")
  message(FATAL_ERROR "the saved inventory does not hold the 300 bucks of the sale:\n${saved}")
endif()

# The inventory in the window (540 x 960): the yellow title at the top, the orange buttons
# above the tabs.
if(RUN OR DEFINED ENV{DISPLAY})
  fresh_data("${WORK}/data-window")
  file(WRITE "${WORK}/window.txt" "60 down 0 370 42\n61 up 0 370 42\n")
  run_menu("the inventory picture run" 120 output ${RUN} "${GAME}" --fixed-clock --frames 120 --content-dir
           "${CONTENT_DIR}" --data-dir "${WORK}/data-window" --input "${WORK}/window.txt"
           --screenshot "${WORK}/inventory.png")
  expect_text("the inventory picture run" "${output}" "The inventory screen is shown")
  execute_process(COMMAND "${CHECK}" "${WORK}/inventory.png" title:49:20:15:300:75 buttons:30:20:770:520:830
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "the inventory does not show in ${WORK}/inventory.png:\n${report}")
  endif()
endif()

# The upgrade popup of the worn weapon (its slot at the top left, (165, 1575)): the pistol at
# level 1 with no scrolls shows its prices and buys nothing, however often level-up is tapped
# (at (240, 580)).
fresh_data("${WORK}/data-upgrade")
file(WRITE "${WORK}/upgrade.txt" "100 down 0 740 85\n101 up 0 740 85\n140 down 0 165 1575\n141 up 0 165 1575\n"
  "180 down 0 240 580\n181 up 0 240 580\n182 down 0 240 580\n183 up 0 240 580\n")
run_menu("the upgrade run" 240 output "${GAME}" --headless --frames 240 --content-dir "${CONTENT_DIR}"
         --data-dir "${WORK}/data-upgrade" --input "${WORK}/upgrade.txt")
expect_once("the upgrade run" "${output}" "The upgrade popup shows Weapon Pistol at level 1: scrolls 0/[0-9]+")
if(output MATCHES "The upgrade popup shows Weapon Pistol at level 2")
  message(FATAL_ERROR "the unpaid upgrade raised the pistol's level:\n${output}")
endif()
# With 5000 bucks and 5000 weapon scrolls one level-up tap buys exactly one level.
fresh_data("${WORK}/data-paid")
file(READ "${WORK}/data-paid/Inventories.database" saved)
foreach(entry IN ITEMS 000000000001 000000000011)
  string(REPLACE "${entry}\"},{\"$type\":\"Implementations.Items.AmountAttribute, Game\",\"_value\":0,"
                 "${entry}\"},{\"$type\":\"Implementations.Items.AmountAttribute, Game\",\"_value\":5000," saved "${saved}")
endforeach()
file(WRITE "${WORK}/data-paid/Inventories.database" "${saved}")
file(WRITE "${WORK}/paid.txt" "100 down 0 740 85\n101 up 0 740 85\n140 down 0 165 1575\n141 up 0 165 1575\n"
  "180 down 0 240 580\n181 up 0 240 580\n")
run_menu("the paid upgrade run" 240 output "${GAME}" --headless --frames 240 --content-dir "${CONTENT_DIR}"
         --data-dir "${WORK}/data-paid" --input "${WORK}/paid.txt")
expect_once("the paid upgrade run" "${output}" "The upgrade popup shows Weapon Pistol at level 2\n")
if(output MATCHES "at level 3")
  message(FATAL_ERROR "one tap bought two levels:\n${output}")
endif()

# The supports panel on the main menu: the baseball support owned once reads 0 spare shards
# of the 2 its next level needs; with two more copies (and no bucks for the soft price) it
# reads 2/2 without the upgrade mark.
fresh_data("${WORK}/data-supports")
run_menu("the supports run" 60 output "${GAME}" --headless --frames 60 --content-dir "${CONTENT_DIR}"
         --data-dir "${WORK}/data-supports")
expect_text("the supports run" "${output}" "The Baseball Support Item card shows 0/2 shards\n")
file(READ "${WORK}/data-supports/Inventories.database" saved)
string(REPLACE "000000000099\"},{\"$type\":\"Implementations.Items.AmountAttribute, Game\",\"_value\":1,"
               "000000000099\"},{\"$type\":\"Implementations.Items.AmountAttribute, Game\",\"_value\":3," saved "${saved}")
file(WRITE "${WORK}/data-supports/Inventories.database" "${saved}")
run_menu("the second supports run" 60 output "${GAME}" --headless --frames 60 --content-dir "${CONTENT_DIR}"
         --data-dir "${WORK}/data-supports")
expect_text("the second supports run" "${output}" "The Baseball Support Item card shows 2/2 shards\n")
