# Plays level 1 headless twice on one fresh data folder. The first run wins and its end
# line names what it paid (the level's first-win rewards); the inventories record then
# holds them. The second run logs the inventory it read back, wins the level again and
# is paid the repeat rewards and the drops its enemies carried, now that the level was won;
# their pickups land in the level and are collected when it is won.
# Variables: GAME (the executable), CONTENT_DIR (the content folder), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

set(args --level 1 --seed 7 --content-dir "${CONTENT_DIR}" --data-dir "${WORK}/data")

run_game("the first run" 20000 output ${args})
expect_text("the first run" "${output}" "Level 1 won: ")
expect_text("the first run" "${output}" "rewards: Bucks +120, Weapon Scroll +1")

file(READ "${WORK}/data/Inventories.database" record)
string(JSON main ERROR_VARIABLE parse_error GET "${record}" "Main")
if(parse_error)
  message(FATAL_ERROR "the inventories record holds no main inventory: ${parse_error}\n${record}")
endif()
foreach(expected IN ITEMS [=["_value":"Bucks"]=] [=["_value":"Weapon Scroll"]=] [=["_value":120,]=])
  expect_text("the inventories record after the first run" "${record}" "${expected}")
endforeach()

run_game("the second run" 20000 output ${args} --event-log "${WORK}/events-second.txt")
expect_text("the second run" "${output}" "Inventory Main loaded: Bucks 120, Weapon Pistol 1, Baseball Support Item 1, Cheerleader Support Item 1, Football Girl Support Item 1, Weapon Scroll 1")
if(NOT output MATCHES "Level 1 won: [^\n]*rewards: [^\n]*Bucks \\+120")
  message(FATAL_ERROR "the second run was not paid the repeat reward:\n${output}")
endif()
if(output MATCHES "Level 1 won: [^\n]*rewards: [^\n]*Weapon Scroll \\+1[,\n]")
  message(FATAL_ERROR "the second run was paid the first-win reward again:\n${output}")
endif()
if(NOT output MATCHES "rewards: [^\n]*(Weapon|Armor) Scroll \\+2")
  message(FATAL_ERROR "the second run's enemies dropped nothing:\n${output}")
endif()
file(READ "${WORK}/events-second.txt" events)
foreach(expected IN ITEMS "DropDroppedEvent" "DropReceivedEvent")
  expect_text("the second run's events" "${events}" "${expected}")
endforeach()
file(READ "${WORK}/data/GameplayDrop.database" drops)
expect_text("the drops record" "${drops}" [=["_itemId":"Weapon Scroll","_amount":2]=])
