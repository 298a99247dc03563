# Plays level 1 headless to its end. Two runs with one seed and an event log: both win
# and quit by themselves, log the end line and level-up draws that pick a turret first and
# a support third, write identical non-empty event logs holding the pick's merge, the
# closed screen and the shots of the player, the laser turret and the gunner picked with
# seed 6, raise the levels record to [2, 2, 1] and leave a progress record with the run's
# counts. A run with another seed, and one steered by a scripted drag, log different
# events. A copy of the content with a weak player and tough enemies loses the level and
# leaves the levels record at its start.
# Variables: GAME (the executable), CONTENT_DIR (the content folder), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

# Runs level 1 with SEED on CONTENT into data-NAME and events-NAME.txt; OUT gets the log.
# Extra arguments go to the game.
function(play_level name seed content out)
  run_game("the ${name} run of level 1" 20000 output --level 1 --seed ${seed} --content-dir "${content}"
           --data-dir "${WORK}/data-${name}" --event-log "${WORK}/events-${name}.txt" ${ARGN})
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

foreach(run IN ITEMS first second)
  play_level(${run} 6 "${CONTENT_DIR}" output)
  foreach(expected IN ITEMS "Starting level 1" "Scene 'Level1' loaded" "Analytics: level 1 started"
                            "Level-up draw 1: picked Turret" "Level-up draw 3: picked Support"
                            "Level 1 won: waves reached 3, kills 12,")
    expect_text("the ${run} run" "${output}" "${expected}")
  endforeach()
  file(READ "${WORK}/data-${run}/Levels.database" levels)
  expect_text("the levels record after a win" "${levels}" [=["$values":[2,2,1]]=])
  file(READ "${WORK}/data-${run}/LevelProgress.database" progress)
  expect_text("the progress record after a win" "${progress}"
              [=["1":{"$type":"Implementations.Levels.ProgressData, Game","Level":1,"Waves":3,"Kills":12,"TotalUnits":12,"WinsAmount":1,"DefeatsCount":0]=])
  foreach(record IN ITEMS Levels LevelProgress)
    file(READ "${WORK}/data-${run}/${record}.database" text)
    string(JSON type ERROR_VARIABLE parse_error TYPE "${text}")
    if(parse_error)
      message(FATAL_ERROR "the ${record} record does not parse: ${parse_error}\n${text}")
    endif()
  endforeach()
  if(EXISTS "${WORK}/data-${run}/GameplayDrop.database")
    file(READ "${WORK}/data-${run}/GameplayDrop.database" text)
    string(JSON type ERROR_VARIABLE parse_error TYPE "${text}")
    if(parse_error)
      message(FATAL_ERROR "the drops record does not parse: ${parse_error}\n${text}")
    endif()
  endif()
  file(READ "${WORK}/events-${run}.txt" events)
  foreach(expected IN ITEMS "GameplayLevelUp Level=2" "MergeCardEvent MergeLevel=1" "OnLevelUpScreenClosed"
                            "ShotFiredEvent Shooter=\"Player\" Weapon=\"Pistol\""
                            "ShotFiredEvent Shooter=\"Laser Turret\" Weapon=\"Laser\""
                            "ShotFiredEvent Shooter=\"Gunner\" Weapon=\"Support Gun\"" "GameWonEvent")
    expect_text("the ${run} event log" "${events}" "${expected}")
  endforeach()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/events-first.txt" "${WORK}/events-second.txt"
                RESULT_VARIABLE different)
if(NOT different EQUAL 0)
  file(READ "${WORK}/events-first.txt" first)
  file(READ "${WORK}/events-second.txt" second)
  message(FATAL_ERROR "two runs of one seed logged different events:\n${first}\n---\n${second}")
endif()

play_level(other-seed 8 "${CONTENT_DIR}" output)
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/events-first.txt" "${WORK}/events-other-seed.txt"
                RESULT_VARIABLE different)
if(different EQUAL 0)
  file(READ "${WORK}/events-first.txt" first)
  message(FATAL_ERROR "another seed logged the same events:\n${first}")
endif()

# Steering: holding the stick to the right for a second takes the player off its post, and
# the same seed plays a different run.
file(WRITE "${WORK}/drag.txt" "200 down 0 540 500\n201 move 0 570 500\n202 move 0 640 500\n260 up 0 640 500\n")
play_level(dragged 6 "${CONTENT_DIR}" output --input "${WORK}/drag.txt")
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/events-first.txt" "${WORK}/events-dragged.txt"
                RESULT_VARIABLE different)
if(different EQUAL 0)
  message(FATAL_ERROR "a scripted drag changed nothing in the run:\n${output}")
endif()

# Tapping: at frame 264 of seed 7 a walker's body lies under pixel (480, 1510) of the 1080 x 1920
# screen (taps 30 pixels around it find it too), above the stick's lower half. The tap selects it.
file(WRITE "${WORK}/tap.txt" "264 down 0 480 1510\n266 up 0 480 1510\n")
play_level(tapped 7 "${CONTENT_DIR}" output --input "${WORK}/tap.txt")
expect_text("the tapped run" "${output}"
            "Enemy Selection Controller: selected Melee Enemy, priority 2147483647, the player's target")
expect_text("the tapped run" "${output}" "Level 1 won")

# The weak variant: the player's health 100 -> 10, the walker's 40 -> 400.
file(COPY "${CONTENT_DIR}/" DESTINATION "${WORK}/weak")
function(replace_once file authored replacement)
  file(READ "${file}" text)
  string(FIND "${text}" "${authored}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} no longer holds ${authored}: update this test")
  endif()
  string(SUBSTRING "${text}" 0 ${at} head)
  string(LENGTH "${authored}" length)
  math(EXPR rest "${at} + ${length}")
  string(SUBSTRING "${text}" ${rest} -1 tail)
  file(WRITE "${file}" "${head}${replacement}${tail}")
endfunction()
replace_once("${WORK}/weak/Prefabs/Player.prefab.json" [=["_value": 100, "_minValue": 0, "_maxValue": 100]=]
             [=["_value": 10, "_minValue": 0, "_maxValue": 10]=])
replace_once("${WORK}/weak/Configs/UnitsConfig.json" [=["_value": 40, "_minValue": 0, "_maxValue": 40]=]
             [=["_value": 400, "_minValue": 0, "_maxValue": 400]=])
play_level(weak 7 "${WORK}/weak" output)
expect_text("the weak run" "${output}" "Level 1 lost: waves reached")
file(READ "${WORK}/data-weak/Levels.database" levels)
expect_text("the levels record after a loss" "${levels}" [=["$values":[1,1,0]]=])
file(READ "${WORK}/data-weak/LevelProgress.database" progress)
expect_text("the progress record after a loss" "${progress}" [=["WinsAmount":0,"DefeatsCount":1]=])

file(REMOVE_RECURSE "${WORK}")
