# Level 1 in its window on the virtual clock, once per hat: without one the player shows its
# blue cap, the Baseball Cap puts a red dome on its head and the Top Hat a purple one, and
# each picture shows only its own colour on the head (box in pixels of the 540 x 960 window).
# Variables: RUN (the window prefix), GAME, CHECK (screenshot_colours), CONTENT_DIR, WORK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND "${GAME}" --headless --frames 30 --seed 6 --content-dir "${CONTENT_DIR}"
                        --data-dir "${WORK}/first-start"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the first start exited ${result}:\n${output}")
endif()
file(READ "${WORK}/first-start/Inventories.database" inventories)
file(READ "${WORK}/first-start/Equipments.database" equipments)
string(JSON pistol GET "${equipments}" "$values" 3 "_value")
string(JSON pistol_item GET "${inventories}" "Main" "${pistol}")

# A data folder NAME where the player owns and wears the hat HAT (none for "-").
function(make_folder name hat uid)
  file(COPY "${WORK}/first-start/" DESTINATION "${WORK}/${name}")
  if(hat STREQUAL "-")
    return()
  endif()
  string(REPLACE "${pistol}" "${uid}" item "${pistol_item}")
  string(REPLACE "\"Weapon Pistol\"" "\"${hat}\"" item "${item}")
  string(JSON owned SET "${inventories}" "Main" "${uid}" "${item}")
  string(JSON worn SET "${equipments}" "$values" 2 "_value" "\"${uid}\"")
  file(WRITE "${WORK}/${name}/Inventories.database" "${owned}")
  file(WRITE "${WORK}/${name}/Equipments.database" "${worn}")
endfunction()

set(head 245:515:295:548)
set(colours blue:218 red:4 purple:270)
foreach(run IN ITEMS "none:-:blue:-" "cap:Baseball Cap:red:0a1b2c3d-0000-4000-8000-0000000ca701"
                    "tophat:Top Hat:purple:0a1b2c3d-0000-4000-8000-0000000ca702")
  string(REPLACE ":" ";" run "${run}")
  list(GET run 0 name)
  list(GET run 1 hat)
  list(GET run 2 expected)
  list(GET run 3 uid)
  make_folder(${name} "${hat}" "${uid}")
  execute_process(
    COMMAND ${RUN} "${GAME}" --level 1 --seed 6 --frames 240 --fixed-clock --screenshot "${WORK}/${name}.png"
            --content-dir "${CONTENT_DIR}" --data-dir "${WORK}/${name}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status STREQUAL "0" OR output MATCHES "\\[error\\]" OR NOT EXISTS "${WORK}/${name}.png")
    message(FATAL_ERROR "expected a clean windowed run wearing '${hat}', got status '${status}':\n${output}")
  endif()
  foreach(colour IN LISTS colours)
    execute_process(COMMAND "${CHECK}" "${WORK}/${name}.png" ${colour}:${head}
                    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
    string(REGEX MATCH "^[a-z]+" kind "${colour}")
    if(kind STREQUAL expected AND NOT status STREQUAL "0")
      message(FATAL_ERROR "wearing '${hat}' the head is not ${kind} in ${WORK}/${name}.png:\n${report}")
    elseif(NOT kind STREQUAL expected AND status STREQUAL "0")
      message(FATAL_ERROR "wearing '${hat}' the head also shows ${kind} in ${WORK}/${name}.png:\n${report}")
    endif()
  endforeach()
  message(STATUS "wearing '${hat}': the head is ${expected}")
endforeach()
