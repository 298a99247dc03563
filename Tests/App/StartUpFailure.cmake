# Runs the executable on a copy of the content whose bootstrap scene lost its levels
# configuration, and checks that it names the file and the JSON path of the fault
# and exits non-zero instead of idling.
# Variables: GAME (the executable), CONTENT (the content folder), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(COPY "${CONTENT}/" DESTINATION "${WORK}/content")
set(scene "${WORK}/content/Scenes/Bootstrap.scene.json")
file(READ "${scene}" text)
set(authored [[, "_levelsConfig": {"$asset": "LevelsConfig"}]])
string(FIND "${text}" "${authored}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the bootstrap scene no longer names its levels configuration: update this test")
endif()
string(REPLACE "${authored}" "" text "${text}")
file(WRITE "${scene}" "${text}")

execute_process(
  COMMAND "${GAME}" --headless --frames 120 --content-dir "${WORK}/content" --data-dir "${WORK}/data"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE "${WORK}")
set(expected [[Scenes/Bootstrap.scene.json: $.objects.$values[0].components.$values[0]._managersInstallers.$values[6]: expected "_levelsConfig" to name a LevelsConfig asset]])
string(FIND "${output}" "${expected}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the error does not name the file and path of the fault:\n${output}")
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "the game exited 0 after a start-up that failed:\n${output}")
endif()
message(STATUS "exit code ${result}")
