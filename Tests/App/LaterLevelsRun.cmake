# Plays levels 2, 3 and 4 headless with seed 7 (whose draws bring the rocket turret and the fire
# gun into level 2 and abilities into all three). Each loads the shared level scene, ends by itself (won or
# lost) well before the frame cap, logs no warning or error, and records the run: a won level has
# killed every unit its waves spawned, a lost one counts a defeat. Every ability a run drew deals
# damage in it, a rocket's blast hits more than one enemy at least once, and an enemy set on fire
# by the fire gun takes burn ticks.
# Variables: GAME (the executable), CONTENT_DIR (the content folder), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# These levels end within about 5,500 frames; the cap leaves room for slower draws.
set(frame_cap 30000)

include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

set(all_events "")
foreach(pair IN ITEMS "2:7" "3:7" "4:7")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 level)
  list(GET pair 1 seed)
  set(run "the run of level ${level} with seed ${seed}")
  run_game("${run}" ${frame_cap} output --level ${level} --seed ${seed} --content-dir "${CONTENT_DIR}"
           --data-dir "${WORK}/data-${level}-${seed}" --event-log "${WORK}/events-${level}-${seed}.txt")
  expect_text("${run}" "${output}" "Scene 'Level2' loaded")
  if(NOT output MATCHES "Level ${level} (won|lost): waves reached ([0-9]+), kills ([0-9]+),")
    message(FATAL_ERROR "${run} logged no end line:\n${output}")
  endif()
  set(outcome "${CMAKE_MATCH_1}")

  file(READ "${WORK}/data-${level}-${seed}/LevelProgress.database" progress)
  string(JSON kills ERROR_VARIABLE parse_error GET "${progress}" "${level}" "Kills")
  if(parse_error)
    message(FATAL_ERROR "${run}: the progress record holds no counts for the level: ${parse_error}\n${progress}")
  endif()
  string(JSON total GET "${progress}" "${level}" "TotalUnits")
  string(JSON wins GET "${progress}" "${level}" "WinsAmount")
  string(JSON defeats GET "${progress}" "${level}" "DefeatsCount")
  file(READ "${WORK}/events-${level}-${seed}.txt" events)
  string(APPEND all_events "${events}")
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
  message(STATUS "level ${level}, seed ${seed}: ${outcome}, ${kills} of ${total} units killed")

  # Each ability drawn (a skill of a unit that throws onto the field) dealt damage: the level's
  # end reports the damage per source, the ability's unit being its source.
  string(REGEX MATCHALL "SkillAppliedEvent Skill=\"(Piano|Barbell|Burger|Molotov|Mines)\" Level=[0-9]+ Unit=\"[^\"]+\""
         abilities "${events}")
  foreach(ability IN LISTS abilities)
    string(REGEX REPLACE ".*Unit=\"([^\"]+)\"" "\\1" unit "${ability}")
    if(NOT events MATCHES "DamageDealtEvent Source=\"${unit}\" Damage=[1-9]")
      message(FATAL_ERROR "${run}: the ability \"${unit}\" was drawn but dealt no damage:\n${events}")
    endif()
    message(STATUS "level ${level}, seed ${seed}: the ability ${unit} dealt damage")
  endforeach()
  # Every blast is logged with what it hit and dealt.
  if(events MATCHES "ExplosionEvent Source=\"[^\"]+\" Hits=[1-9][0-9]* Damage=0[^.]")
    message(FATAL_ERROR "${run}: a blast hit enemies but dealt no damage:\n${events}")
  endif()
endforeach()

# The rocket turret's rockets explode among the crowd: one blast at least hits two enemies or more.
if(NOT all_events MATCHES "ExplosionEvent Source=\"Turret Rocket\" Hits=([2-9]|[1-9][0-9]+) Damage=[1-9]")
  message(FATAL_ERROR "no rocket blast hit more than one enemy in these runs:\n${all_events}")
endif()
# The fire gun sets enemies on fire, and the burning ones take its burn ticks.
expect_text("the event logs" "${all_events}" "StatusAppliedEvent Status=\"Fire Gun Burn\" Target=")
if(NOT all_events MATCHES "DamageDealtEvent Source=\"Fire Gun Burn\" Damage=[1-9]")
  message(FATAL_ERROR "the burning enemies took no burn ticks:\n${all_events}")
endif()

file(REMOVE_RECURSE "${WORK}")
