# Plays levels 2, 3 and 4 headless with seed 7. Each loads the shared level scene, ends by
# itself (won or lost) well before the frame cap, logs no warning or error, and records the
# run: a won level has killed every unit its waves spawned, a lost one counts a defeat. The
# abilities drawn fire.
# Variables: GAME (the executable), CONTENT_DIR (the content folder), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The longest of these levels (level 3, where the burger holds the walkers away) takes about 16,600 frames.
set(frame_cap 30000)

include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

foreach(level IN ITEMS 2 3 4)
  set(run "the run of level ${level}")
  run_game("${run}" ${frame_cap} output --level ${level} --seed 7 --content-dir "${CONTENT_DIR}"
           --data-dir "${WORK}/data-${level}" --event-log "${WORK}/events-${level}.txt")
  expect_text("${run}" "${output}" "Scene 'Level2' loaded")
  if(NOT output MATCHES "Level ${level} (won|lost): waves reached ([0-9]+), kills ([0-9]+),")
    message(FATAL_ERROR "${run} logged no end line:\n${output}")
  endif()
  set(outcome "${CMAKE_MATCH_1}")

  file(READ "${WORK}/data-${level}/LevelProgress.database" progress)
  string(JSON kills ERROR_VARIABLE parse_error GET "${progress}" "${level}" "Kills")
  if(parse_error)
    message(FATAL_ERROR "${run}: the progress record holds no counts for the level: ${parse_error}\n${progress}")
  endif()
  string(JSON total GET "${progress}" "${level}" "TotalUnits")
  string(JSON wins GET "${progress}" "${level}" "WinsAmount")
  string(JSON defeats GET "${progress}" "${level}" "DefeatsCount")
  file(READ "${WORK}/events-${level}.txt" events)
  if(outcome STREQUAL "won")
    if(NOT kills EQUAL total OR NOT wins EQUAL 1)
      message(FATAL_ERROR "${run} was won with ${kills} of ${total} units killed and ${wins} wins:\n${progress}")
    endif()
    expect_text("the event log of level ${level}" "${events}" "GameWonEvent")
  else()
    if(NOT defeats EQUAL 1 OR kills GREATER_EQUAL total)
      message(FATAL_ERROR "${run} was lost with ${kills} of ${total} units killed and ${defeats} defeats:\n${progress}")
    endif()
    expect_text("the event log of level ${level}" "${events}" "GameLostEvent")
  endif()
  message(STATUS "level ${level}: ${outcome}, ${kills} of ${total} units killed")
endforeach()

# The abilities drawn throw their projectiles: with seed 7 the molotov and the burger in
# level 3, with seed 3 the piano in level 2.
run_game("the run of level 2 with seed 3" ${frame_cap} output --level 2 --seed 3 --content-dir "${CONTENT_DIR}"
         --data-dir "${WORK}/data-2-seed-3" --event-log "${WORK}/events-2-seed-3.txt")
foreach(pair IN ITEMS "2-seed-3:Piano" "3:Molotov" "3:Burger")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 level)
  list(GET pair 1 skill)
  file(READ "${WORK}/events-${level}.txt" events)
  expect_text("the event log of level ${level}" "${events}" "ShotFiredEvent Shooter=\"${skill}\" Weapon=\"${skill}\"")
endforeach()

file(REMOVE_RECURSE "${WORK}")
