# Level 1 with one seed on first-start data folders that differ only in what the player
# wears: the player fires the worn weapon (the starting pistol, a rifle put in the slot),
# a pistol upgraded two levels ends the level in fewer shots or less game time than the
# plain one, and a corrupt slots record is kept aside while the player still carries the
# starting pistol.
# Variables: GAME (the executable), CONTENT_DIR (the content folder), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

# A first-start data folder: the start-up seeds every record, then the game quits.
execute_process(COMMAND "${GAME}" --headless --frames 30 --seed 6 --content-dir "${CONTENT_DIR}"
                        --data-dir "${WORK}/first-start"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the first start exited ${result}:\n${output}")
endif()
file(READ "${WORK}/first-start/Inventories.database" inventories)
file(READ "${WORK}/first-start/Equipments.database" equipments)
string(JSON pistol GET "${equipments}" "$values" 3 "_value")
string(JSON slot_type GET "${equipments}" "$values" 3 "$type")
expect_text("the seeded main-weapon slot" "${slot_type}" "Implementations.Gear.MainWeaponAttribute, Game")

# The JSON index of the DynamicsTag entry of ITEM (its JSON text) and of its level in it.
function(find_level item out_tag out_level)
  string(JSON tags LENGTH "${item}" "_attributes" "$values")
  math(EXPR last "${tags} - 1")
  foreach(t RANGE ${last})
    string(JSON tag GET "${item}" "_attributes" "$values" ${t} "Key" "$type")
    if(tag MATCHES "DynamicsTag")
      string(JSON count LENGTH "${item}" "_attributes" "$values" ${t} "Value" "$values")
      math(EXPR last_attribute "${count} - 1")
      foreach(a RANGE ${last_attribute})
        string(JSON type GET "${item}" "_attributes" "$values" ${t} "Value" "$values" ${a} "$type")
        if(type MATCHES "LevelAttribute")
          set(${out_tag} ${t} PARENT_SCOPE)
          set(${out_level} ${a} PARENT_SCOPE)
          return()
        endif()
      endforeach()
    endif()
  endforeach()
  message(FATAL_ERROR "the worn pistol has no level in:\n${item}")
endfunction()

string(JSON pistol_item GET "${inventories}" "Main" "${pistol}")
find_level("${pistol_item}" tag level)

# Makes data folder NAME from the first start with INVENTORIES and EQUIPMENTS as records.
function(make_folder name inventories_text equipments_text)
  file(COPY "${WORK}/first-start/" DESTINATION "${WORK}/${name}")
  file(WRITE "${WORK}/${name}/Inventories.database" "${inventories_text}")
  file(WRITE "${WORK}/${name}/Equipments.database" "${equipments_text}")
endfunction()

make_folder(plain "${inventories}" "${equipments}")
string(JSON upgraded SET "${inventories}" "Main" "${pistol}" "_attributes" "$values" ${tag} "Value" "$values" ${level}
       "_value" 3)
make_folder(upgraded "${upgraded}" "${equipments}")

# A rifle owned beside the pistol and worn in the main-weapon slot.
set(rifle_id "0a1b2c3d-0000-4000-8000-00000000a1fe")
string(REPLACE "${pistol}" "${rifle_id}" rifle_item "${pistol_item}")
string(REPLACE "\"Weapon Pistol\"" "\"Weapon Rifle\"" rifle_item "${rifle_item}")
string(JSON with_rifle SET "${inventories}" "Main" "${rifle_id}" "${rifle_item}")
string(JSON rifle_equipments SET "${equipments}" "$values" 3 "_value" "\"${rifle_id}\"")
make_folder(rifle "${with_rifle}" "${rifle_equipments}")

# Plays level 1 with seed 6 on data folder NAME; SHOTS gets the player's shots, TIME the end line.
function(play name shots_out line_out)
  run_game("level 1 worn ${name}" 20000 output --level 1 --seed 6 --content-dir "${CONTENT_DIR}"
           --data-dir "${WORK}/${name}" --event-log "${WORK}/events-${name}.txt")
  string(REGEX MATCH "Level 1 won: [^\n]*" line "${output}")
  if(NOT line)
    message(FATAL_ERROR "level 1 worn ${name} was not won:\n${output}")
  endif()
  file(STRINGS "${WORK}/events-${name}.txt" shots REGEX "ShotFiredEvent Shooter=\"Player\"")
  list(LENGTH shots count)
  set(${shots_out} ${count} PARENT_SCOPE)
  set(${line_out} "${line}" PARENT_SCOPE)
endfunction()

play(plain plain_shots plain_line)
play(upgraded upgraded_shots upgraded_line)
play(rifle rifle_shots rifle_line)
message(STATUS "plain pistol: ${plain_shots} shots; ${plain_line}")
message(STATUS "pistol upgraded two levels: ${upgraded_shots} shots; ${upgraded_line}")
message(STATUS "rifle: ${rifle_shots} shots; ${rifle_line}")

foreach(run IN ITEMS plain upgraded)
  file(STRINGS "${WORK}/events-${run}.txt" fired REGEX "ShotFiredEvent Shooter=\"Player\" Weapon=\"Pistol\"")
  if(NOT fired)
    message(FATAL_ERROR "the ${run} run: the player fired no pistol shot")
  endif()
endforeach()
file(STRINGS "${WORK}/events-rifle.txt" rifle_fired REGEX "ShotFiredEvent Shooter=\"Player\" Weapon=\"Rifle\"")
file(STRINGS "${WORK}/events-rifle.txt" pistol_fired REGEX "ShotFiredEvent Shooter=\"Player\" Weapon=\"Pistol\"")
if(NOT rifle_fired OR pistol_fired)
  message(FATAL_ERROR "with the rifle worn the player fired ${rifle_shots} shots, not all of them the rifle's")
endif()

string(REGEX MATCH "game time ([0-9.]+) s" _ "${plain_line}")
set(plain_time "${CMAKE_MATCH_1}")
string(REGEX MATCH "game time ([0-9.]+) s" _ "${upgraded_line}")
set(upgraded_time "${CMAKE_MATCH_1}")
if(NOT (upgraded_shots LESS plain_shots OR upgraded_time LESS plain_time))
  message(FATAL_ERROR "the upgraded pistol took ${upgraded_shots} shots and ${upgraded_time} s, the plain one "
                      "${plain_shots} shots and ${plain_time} s")
endif()

# A slots record that is not JSON: kept aside, the slots seeded again, the pistol carried.
make_folder(corrupt "${inventories}" "not a record {")
execute_process(COMMAND "${GAME}" --headless --frames 20000 --level 1 --seed 6 --content-dir "${CONTENT_DIR}"
                        --data-dir "${WORK}/corrupt" --event-log "${WORK}/events-corrupt.txt"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the run with a corrupt slots record exited ${result}:\n${output}")
endif()
expect_text("the run with a corrupt slots record" "${output}" "Equipments")
expect_text("the run with a corrupt slots record" "${output}" "Level 1 won")
file(GLOB aside "${WORK}/corrupt/Equipments*")
list(LENGTH aside kept)
if(kept LESS 2)
  message(FATAL_ERROR "the corrupt slots record was not kept aside: ${aside}")
endif()
file(READ "${WORK}/corrupt/Equipments.database" reseeded)
expect_text("the reseeded slots record" "${reseeded}" "\"_value\":\"${pistol}\"")
file(STRINGS "${WORK}/events-corrupt.txt" fired REGEX "ShotFiredEvent Shooter=\"Player\" Weapon=\"Pistol\"")
if(NOT fired)
  message(FATAL_ERROR "with a corrupt slots record the player fired no pistol shot")
endif()
