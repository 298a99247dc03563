# A table of headless runs the game must end as a player or a script expects: each case
# runs the executable (on a copy of the content changed as the case says, when it does) and
# checks its exit status and the line it must print. Content that cannot be loaded ends the
# run with status 1 after naming it, and a level so broken is never won; options out of range
# are refused naming the range; a run cut short by --frames reports nothing false.
# Variables: GAME (the executable), CONTENT (the content folder), WORK (a scratch folder).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Changes FILE of a content copy: "truncate" keeps its first half, "delete" removes it,
# "nest" puts a chain of 300 objects, each the child of the one before, first in its first list,
# "replace" swaps the first match of the regular expression OLD for NEW, or removes it when
# NEW is not given (the test fails when OLD is not found, so a content change that outdates
# a case shows).
function(mutate content how file)
  set(path "${content}/${file}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${file} is not in the content any more: update this test")
  endif()
  if(how STREQUAL "delete")
    file(REMOVE "${path}")
    return()
  endif()
  file(READ "${path}" text)
  if(how STREQUAL "truncate")
    string(LENGTH "${text}" length)
    math(EXPR half "${length} / 2")
    string(SUBSTRING "${text}" 0 ${half} text)
  elseif(how STREQUAL "nest")
    # Built here: brackets in an argument list would glue its items together.
    string(FIND "${text}" "\"$values\": [" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${file} has no list to nest in: update this test")
    endif()
    string(REPEAT "{\"$type\": \"Engine.GameObject, Engine\", \"name\": \"n\", \"children\": {\"$values\": [" 300 open)
    string(REPEAT "]}}" 300 close)
    math(EXPR at "${at} + 12")
    string(SUBSTRING "${text}" 0 ${at} head)
    string(SUBSTRING "${text}" ${at} -1 tail)
    set(text "${head}${open}${close},${tail}")
  elseif(how STREQUAL "replace")
    # An empty NEW does not survive the argument lists: without it the match is removed.
    set(new "")
    if(ARGC GREATER 4)
      set(new "${ARGV4}")
    endif()
    if(NOT text MATCHES "${ARGV3}")
      message(FATAL_ERROR "${file} no longer matches ${ARGV3}: update this test")
    endif()
    string(FIND "${text}" "${CMAKE_MATCH_0}" at)
    string(LENGTH "${CMAKE_MATCH_0}" length)
    string(SUBSTRING "${text}" 0 ${at} head)
    math(EXPR rest "${at} + ${length}")
    string(SUBSTRING "${text}" ${rest} -1 tail)
    set(text "${head}${new}${tail}")
  else()
    message(FATAL_ERROR "unknown change ${how}")
  endif()
  file(WRITE "${path}" "${text}")
endfunction()

# run_case(NAME EXIT code PRINTS text... [NOT text...] [CHANGE how file [old new]] [ARGS ...])
# A case with CHANGE plays on its own content copy; every case has its own private folder.
# A run of a level that must not be won is checked for no win line; no run of broken content
# raises the levels record above level 1.
function(run_case name)
  cmake_parse_arguments(PARSE_ARGV 1 case "" "EXIT" "PRINTS;NOT;CHANGE;ARGS")
  set(content "${CONTENT}")
  if(case_CHANGE)
    set(content "${WORK}/content-${name}")
    file(COPY "${CONTENT}/" DESTINATION "${content}")
    mutate("${content}" ${case_CHANGE})
  endif()
  set(data "${WORK}/data-${name}")
  string(REPLACE "@WORK@" "${WORK}" arguments "${case_ARGS}")
  execute_process(COMMAND "${GAME}" --headless --content-dir "${content}" --data-dir "${data}" ${arguments}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status STREQUAL "${case_EXIT}")
    message(FATAL_ERROR "${name}: expected exit status ${case_EXIT}, got '${status}':\n${output}")
  endif()
  foreach(wanted IN LISTS case_PRINTS)
    string(FIND "${output}" "${wanted}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: expected \"${wanted}\" in:\n${output}")
    endif()
  endforeach()
  foreach(unwanted IN LISTS case_NOT)
    string(FIND "${output}" "${unwanted}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name}: \"${unwanted}\" must not be printed:\n${output}")
    endif()
  endforeach()
  if(output MATCHES "AddressSanitizer|runtime error:")
    message(FATAL_ERROR "${name}: the sanitizer reported a fault:\n${output}")
  endif()
  if(EXISTS "${data}/Levels.database")
    file(READ "${data}/Levels.database" levels)
    if(case_CHANGE AND NOT levels MATCHES "\"\\$values\":\\[1,")
      message(FATAL_ERROR "${name}: a level of broken content was saved as won:\n${levels}")
    endif()
  endif()
  message(STATUS "${name}: exit ${status}, \"${case_PRINTS}\"")
endfunction()

set(stops "The game stops: the content")
set(won " won: waves reached")

# Start-up content that cannot be loaded.
run_case(start_unknown_component EXIT 1 PRINTS "${stops} 'Start' could not be loaded"
         CHANGE replace Scenes/Start.scene.json "Implementations\\.Bootstrap\\.Loader, Game"
                "Implementations.Bootstrap.NoSuchLoader, Game"
         ARGS --frames 100000)
run_case(start_without_bootstrap_key EXIT 1 PRINTS "${stops} 'Start' could not be loaded" "unknown key \"Bootstrap\""
         CHANGE replace catalogue.json "\"Bootstrap\": \"[^\"]*\",[ \n]*"
         ARGS --frames 100000)
run_case(start_names_a_prefab EXIT 1 PRINTS "${stops} 'Crate' could not be loaded"
         CHANGE replace catalogue.json "\"startScene\": \"[^\"]*\"" "\"startScene\": \"Crate\""
         ARGS --frames 100000)
run_case(start_nested_too_deep EXIT 1 PRINTS "${stops} 'Start' could not be loaded"
         CHANGE nest Scenes/Start.scene.json ARGS --frames 100000)
run_case(basic_truncated EXIT 1 PRINTS "${stops} 'Basic' could not be loaded"
         CHANGE truncate Scenes/Basic.scene.json ARGS --frames 100000)

# A level whose scene or assets cannot be loaded is not played.
run_case(level1_truncated EXIT 1 PRINTS "${stops} 'Level1' could not be loaded" NOT "${won}"
         CHANGE truncate Scenes/Level1.scene.json ARGS --level 1 --frames 100000)
run_case(level2_missing EXIT 1 PRINTS "${stops} 'Level2' could not be loaded" NOT "${won}"
         CHANGE delete Scenes/Level2.scene.json ARGS --level 2 --frames 100000)
run_case(player_truncated EXIT 1 PRINTS "${stops} 'Player' could not be loaded" NOT "${won}"
         CHANGE truncate Prefabs/Player.prefab.json ARGS --level 1 --frames 100000)
run_case(mesh_missing EXIT 1 PRINTS "${stops} 'CrateMesh' could not be loaded" NOT "${won}"
         CHANGE delete Meshes/Crate.mesh.json ARGS --level 1 --frames 100000)
set(melee Prefabs/MeleeEnemy.prefab.json)
run_case(melee_missing EXIT 1 PRINTS "${stops} 'MeleeEnemy' could not be loaded" NOT "${won}"
         CHANGE delete ${melee} ARGS --level 1 --frames 100000)
run_case(melee_truncated EXIT 1 PRINTS "${stops} 'MeleeEnemy' could not be loaded" NOT "${won}"
         CHANGE truncate ${melee} ARGS --level 1 --frames 100000)
run_case(melee_bad_layer EXIT 1 PRINTS "${stops} 'MeleeEnemy' could not be loaded" NOT "${won}"
         CHANGE replace ${melee} "\"layer\": [0-9]+" "\"layer\": 40" ARGS --level 1 --frames 100000)
# The enemies state only their differences from one base: what they share breaks there.
set(enemy_base Prefabs/Bases/Enemy.prefab.json)
run_case(melee_health_as_text EXIT 1 PRINTS "${stops} 'MeleeEnemy' could not be loaded" NOT "${won}"
         CHANGE replace ${enemy_base} "HealthAttribute, Game\", \"_value\": ([0-9.]+)" "HealthAttribute, Game\", \"_value\": \"40\""
         ARGS --level 1 --frames 100000)
run_case(melee_unknown_type EXIT 1 PRINTS "${stops} 'MeleeEnemy' could not be loaded" NOT "${won}"
         CHANGE replace ${enemy_base} "Implementations\\.Units\\.Unit, Game" "Implementations.Units.NoSuchUnit, Game"
         ARGS --level 1 --frames 100000)
run_case(enemy_base_missing EXIT 1 PRINTS "${stops} 'MeleeEnemy' could not be loaded" "expected a base file, found none"
         NOT "${won}" CHANGE delete ${enemy_base} ARGS --level 1 --frames 100000)
# The boss template loads when its wave comes: seed 1 lives to see it (a seedless run may lose before).
run_case(boss_truncated EXIT 1 PRINTS "${stops} 'BossEnemy' could not be loaded" NOT "${won}"
         CHANGE truncate Prefabs/BossEnemy.prefab.json ARGS --level 3 --seed 1 --frames 100000)

# A run cut short before the start-up is done is no failure to start.
foreach(frames IN ITEMS 2 3)
  run_case(quit_at_frame_${frames} EXIT 0 PRINTS "Game quit after ${frames} frames" NOT "cannot start" "[error]"
           ARGS --frames ${frames})
endforeach()

# Input scripts that are no scripts.
file(WRITE "${WORK}/nan.txt" "# steer\n10 down 0 nan 500\n")
file(WRITE "${WORK}/inf.txt" "10 down 0 540 500\n11 move 0 540 inf\n")
run_case(input_folder EXIT 1 PRINTS "the input script is a folder, not a file" ARGS --input "@WORK@" --frames 60)
run_case(input_nan EXIT 1 PRINTS "nan.txt:2: expected an x position in pixels, found \"nan\""
         ARGS --input "@WORK@/nan.txt" --frames 60)
run_case(input_inf EXIT 1 PRINTS "inf.txt:2: expected a y position in pixels, found \"inf\""
         ARGS --input "@WORK@/inf.txt" --frames 60)

# A frame's picture is asked for as FRAME:FILE; anything else is refused before the start.
foreach(shot IN ITEMS menu.png 12x:menu.png 40:)
  string(MAKE_C_IDENTIFIER "${shot}" suffix)
  run_case(screenshot_at_${suffix} EXIT 105 PRINTS "--screenshot-at: expected FRAME:FILE, such as 600:menu.png"
           ARGS --screenshot-at ${shot} --frames 1)
endforeach()

# Levels by number: the range is named, a level not unlocked yet is played and said so.
foreach(level IN ITEMS 0 -2)
  run_case(level_${level} EXIT 3 PRINTS "There is no level ${level} to start: the levels are 1 to 5 (4 basic, then 1 loop)"
           NOT "not in range" ARGS --level ${level} --frames 100000)
endforeach()
run_case(help EXIT 0 PRINTS "N from 1 to the number of levels in the levels config, loop levels included" ARGS --help)
run_case(level_past_the_last EXIT 3 PRINTS "There is no level 6 to start: the levels are 1 to 5 (4 basic, then 1 loop)"
         ARGS --level 6 --frames 100000)
run_case(level_not_unlocked EXIT 0 PRINTS "Level 2 is not unlocked yet" ARGS --level 2 --frames 120)

# A win counts every wave that came, the boss wave too (seeds 1 and 17 win level 3).
foreach(seed IN ITEMS 1 17)
  run_case(level3_seed_${seed}_won EXIT 0 PRINTS "Level 3 won: waves reached 4," ARGS --level 3 --seed ${seed}
           --frames 20000)
  file(READ "${WORK}/data-level3_seed_${seed}_won/LevelProgress.database" progress)
  if(NOT progress MATCHES "\"3\":{[^}]*\"Waves\":4,")
    message(FATAL_ERROR "the win of level 3 with seed ${seed} saved another wave count:\n${progress}")
  endif()
endforeach()

# Seeds: --seed is exact and named in the first line; without it each run takes a new one.
run_case(seed_given EXIT 0 PRINTS "Game started (version" ARGS --seed 4242 --frames 1)
foreach(run IN ITEMS first second)
  execute_process(COMMAND "${GAME}" --headless --frames 1 --content-dir "${CONTENT}" --data-dir "${WORK}/seed-${run}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT output MATCHES "^\\[info\\] Game started \\(version [^,]*, seed ([0-9]+),")
    message(FATAL_ERROR "the first line of a run without --seed names no seed:\n${output}")
  endif()
  set(seed_${run} ${CMAKE_MATCH_1})
endforeach()
if(seed_first STREQUAL seed_second)
  message(FATAL_ERROR "two runs without --seed took the same seed ${seed_first}")
endif()
execute_process(COMMAND "${GAME}" --headless --frames 1 --seed 4242 --content-dir "${CONTENT}"
                        --data-dir "${WORK}/seed-given" OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT output MATCHES "^\\[info\\] Game started \\(version [^,]*, seed 4242,")
  message(FATAL_ERROR "the first line does not name the seed given:\n${output}")
endif()

# A record that cannot be written during the run (a folder stands at its path) fails the run
# even when every write at quit succeeds. When the run first writes the progress record
# depends on how it plays: with seed 6 it has been written by frame 900, while some seeds
# have not written it by frame 600.
file(MAKE_DIRECTORY "${WORK}/data-save_failure_in_the_run/LevelProgress.database/inside")
run_case(save_failure_in_the_run EXIT 1 PRINTS "could not save everything during the run"
         ARGS --level 1 --seed 6 --frames 900)

file(REMOVE_RECURSE "${WORK}")
