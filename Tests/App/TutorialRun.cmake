# The first start plays the tutorial level with its gameplay tutorial (seed 5, headless).
# Without input the tutorial stops the game on the first enemy that reaches the play zone
# (time scale 0) and points at it; the log says where it stands on the screen. A second run
# taps there and plays on until the drop lesson stops the game on the first drop and points
# at it. A third run taps both: every step completes in order, each highlight lifts, the
# drop is picked up, the passed sequences are saved and the level goes on to its win. A
# start over the same data plays no step of it again and begins the menu's case lesson.
# Variables: GAME, CONTENT_DIR, WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
include("${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake")

# Runs the game headless for CAP frames (the win screen of a first start waits for its
# button); fails on a non-zero exit, an error or a warning.
function(run_capped what cap out)
  execute_process(COMMAND "${GAME}" --headless --frames ${cap} --seed 5 --content-dir "${CONTENT_DIR}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0 OR output MATCHES "\\[error\\]|\\[warning\\]|AddressSanitizer|runtime error:")
    message(FATAL_ERROR "${what} exited ${status} or logged a problem:\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

run_capped("the untouched first start" 900 untouched --data-dir "${WORK}/untouched" --event-log "${WORK}/untouched.events")
foreach(expected IN ITEMS "Tutorial sequence 'Gameplay Tutorial' starts at step 'Move'"
                          "Tutorial step 'Move' of sequence 'Gameplay Tutorial' completed; next step 'Enemy Coming'"
                          "Tutorial step 'Enemy Coming' of sequence 'Gameplay Tutorial' completed; next step 'Select Enemy'"
                          "; time scale 0")
  expect_text("the untouched first start" "${untouched}" "${expected}")
endforeach()
if(untouched MATCHES "Tutorial step 'Select Enemy'")
  message(FATAL_ERROR "the highlight let the game go on without a tap:\n${untouched}")
endif()
highlight_tap("the untouched first start" "${WORK}/untouched.events" "([0-9]+) TutorialObjectHighlighted"
              "${untouched}" "[^']+" down x y)
math(EXPR up "${down} + 2")
file(WRITE "${WORK}/tap.txt" "${down} down 0 ${x} ${y}\n${up} up 0 ${x} ${y}\n")

# The enemy tapped, the game goes on to the first drop, which the drop lesson holds up.
run_capped("the enemy-tapped first start" 2000 dropped --data-dir "${WORK}/dropped" --input "${WORK}/tap.txt"
           --event-log "${WORK}/dropped.events")
foreach(expected IN ITEMS "Tutorial: the first drop 'Gameplay Drop' landed"
                          "Tutorial step 'Drop Wait' of sequence 'Gameplay Drop Tutorial' completed; next step 'Drop Select'"
                          "Tutorial highlight on 'Gameplay Drop'; time scale 0")
  expect_text("the enemy-tapped first start" "${dropped}" "${expected}")
endforeach()
if(dropped MATCHES "Tutorial step 'Drop Select'|Level 1 won")
  message(FATAL_ERROR "the drop's highlight let the game go on without a tap:\n${dropped}")
endif()
highlight_tap("the first drop" "${WORK}/dropped.events" "([0-9]+) DropDroppedEvent\n[0-9]+ TutorialObjectHighlighted"
              "${dropped}" "Gameplay Drop" drop_down drop_x drop_y)
math(EXPR drop_up "${drop_down} + 2")
file(APPEND "${WORK}/tap.txt" "${drop_down} down 0 ${drop_x} ${drop_y}\n${drop_up} up 0 ${drop_x} ${drop_y}\n")

run_capped("the tapped first start" 4000 played --data-dir "${WORK}/data" --input "${WORK}/tap.txt")
set(rest "${played}")
foreach(expected IN ITEMS "starts at step 'Move'" "step 'Move' of sequence" "step 'Enemy Coming' of sequence"
                          "Tutorial highlight lifted; time scale 1" "step 'Select Enemy' of sequence"
                          "step 'Defeat Wave' of sequence"
                          "step 'Finish' of sequence 'Gameplay Tutorial' completed; the sequence is passed" "Level 1 won")
  string(FIND "${rest}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the tapped first start: expected \"${expected}\" after the steps before it in:\n${played}")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
set(rest "${played}")
foreach(expected IN ITEMS "HUD buttons: auto aim hidden" "Tutorial reminder: the player lost its selected target"
                          "Tutorial lesson 'Auto Aim': EnableAutoAim" "Auto aim on" "Tutorial target reminder stopped"
                          "step 'Auto Aim' of sequence 'Auto Aim Tutorial' completed; the sequence is passed"
                          "HUD buttons: auto aim shown" "Tutorial lesson 'Speed Up': EnableSpeedUp" "Time scale 1.5"
                          "step 'Speed Up' of sequence 'Speed Up Tutorial' completed; the sequence is passed"
                          "Level 1 won")
  string(FIND "${rest}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the tapped first start's lessons: expected \"${expected}\" after the lines before it in:\n${played}")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
set(rest "${played}")
foreach(expected IN ITEMS "step 'Speed Up' of sequence 'Speed Up Tutorial' completed; the sequence is passed"
                          "Tutorial: the first drop 'Gameplay Drop' landed"
                          "step 'Drop Wait' of sequence 'Gameplay Drop Tutorial' completed; next step 'Drop Select'"
                          "Tutorial highlight on 'Gameplay Drop'; time scale 0"
                          "Tutorial: the highlighted drop 'Gameplay Drop' was tapped and picked up"
                          "step 'Drop Select' of sequence 'Gameplay Drop Tutorial' completed; the sequence is passed"
                          "Tutorial highlight lifted; time scale 1.5" "Level 1 won")
  string(FIND "${rest}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the tapped first start's drop lesson: expected \"${expected}\" after the lines before it in:\n${played}")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
file(READ "${WORK}/data/Tutorial.database" record)
string(JSON passed GET "${record}" "$values")
foreach(sequence IN ITEMS "Gameplay Tutorial" "Auto Aim Tutorial" "Speed Up Tutorial" "Gameplay Drop Tutorial")
  expect_text("the tutorial record" "${passed}" "\"${sequence}\"")
endforeach()
string(JSON count LENGTH "${record}" "$values")
if(NOT count EQUAL 4)
  message(FATAL_ERROR "the tutorial record holds ${count} passed sequences, expected the 4 of the tutorial:\n${record}")
endif()
file(READ "${WORK}/data/AutoAimKey.database" auto_aim)
string(STRIP "${auto_aim}" auto_aim)
if(NOT auto_aim STREQUAL "true")
  message(FATAL_ERROR "the first start's auto-aim lesson left the record '${auto_aim}', expected true")
endif()

run_capped("the second start" 300 second --data-dir "${WORK}/data")
if(second MATCHES "Tutorial (step|sequence) [^\n]*'Gameplay Tutorial'|Scene 'TutorialLevel' loaded")
  message(FATAL_ERROR "the second start played the tutorial again:\n${second}")
endif()
# It opens the menu, which begins its first lesson there: opening the reward case.
expect_text("the second start" "${second}" "Tutorial step 'Case Start' of sequence 'Open Case Tutorial' completed")
