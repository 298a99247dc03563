# Debug builds: level 1 with one seed, the developer win key (F9) pressed early in the first
# wave. The run is won at once, far sooner than a played level, with its first-win rewards.
# Variables: GAME (the executable), CONTENT_DIR (the content folder), WORK (a scratch folder).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

file(WRITE "${WORK}/win.txt" "# the win key\n300 press F9\n301 release F9\n")
run_game("level 1 won by the cheat key" 20000 output --level 1 --seed 6 --content-dir "${CONTENT_DIR}"
         --data-dir "${WORK}/data" --event-log "${WORK}/events.txt" --input "${WORK}/win.txt")
string(REGEX MATCH "Level 1 won: [^\n]*" line "${output}")
if(NOT line)
  message(FATAL_ERROR "the cheat key did not win level 1:\n${output}")
endif()
string(REGEX MATCHALL "Win cheat: the level is won by hand" wins "${output}")
list(LENGTH wins count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "one press ran the win cheat ${count} times:\n${output}")
endif()
string(REGEX MATCH "game time ([0-9.]+) s" _ "${line}")
if(NOT CMAKE_MATCH_1 OR CMAKE_MATCH_1 GREATER 10)
  message(FATAL_ERROR "the cheat win took ${CMAKE_MATCH_1} s of game time: ${line}")
endif()
file(STRINGS "${WORK}/events.txt" won REGEX "GameWonEvent")
list(LENGTH won won_count)
if(NOT won_count EQUAL 1)
  message(FATAL_ERROR "the event log holds ${won_count} wins")
endif()
expect_text("the cheat win" "${line}" "rewards: Bucks +120")
message(STATUS "${line}")
file(REMOVE_RECURSE "${WORK}")
