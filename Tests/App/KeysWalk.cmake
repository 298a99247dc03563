# Plays level 1 headless with one seed, once standing still and once for each stick key held
# from frame 120 for 1,500 frames (or to the level's end). Each key walks the player, so its
# run logs other events than the still one, and each walk differs from the others; an arrow
# key is the same stick as its letter, so their runs log the same events, byte for byte.
# Variables: GAME (the executable), CONTENT_DIR (the content folder), WORK (a scratch folder).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

function(same_events first second out)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/events-${first}.txt"
                          "${WORK}/events-${second}.txt" RESULT_VARIABLE different)
  if(different EQUAL 0)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(walks W A S D Up Left)
foreach(key IN ITEMS still ${walks})
  set(arguments)
  if(NOT key STREQUAL "still")
    file(WRITE "${WORK}/${key}.txt" "# walk with ${key}\n120 press ${key}\n1620 release ${key}\n")
    set(arguments --input "${WORK}/${key}.txt")
  endif()
  run_game("the run holding ${key}" 20000 output --level 1 --seed 7 --content-dir "${CONTENT_DIR}"
           --data-dir "${WORK}/data-${key}" --event-log "${WORK}/events-${key}.txt" ${arguments})
  expect_text("the run holding ${key}" "${output}" "Level 1 won")
endforeach()

foreach(key IN ITEMS W A S D)
  same_events(still ${key} same)
  if(same)
    message(FATAL_ERROR "holding ${key} logged the events of a run without input: the key does not walk the player")
  endif()
  foreach(other IN ITEMS W A S D)
    if(other STRGREATER key)
      same_events(${key} ${other} same)
      if(same)
        message(FATAL_ERROR "holding ${key} and holding ${other} logged the same events")
      endif()
    endif()
  endforeach()
endforeach()
foreach(pair IN ITEMS "Up:W" "Left:A")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 arrow)
  list(GET pair 1 letter)
  same_events(${arrow} ${letter} same)
  if(NOT same)
    message(FATAL_ERROR "holding ${arrow} walked another way than holding ${letter}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
