# Helpers shared by the project's CMake files. Sources are gathered by folder so
# that adding a class means adding its two files and nothing else.

# Collects every .cpp below the given folders (relative to the project root).
function(collect_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One test executable per folder below Tests/<area>/: Tests/Engine/Core becomes
# test_engine_core. Every executable links the given libraries and the given part of the
# shared test support in Tests/Support (SUPPORT).
function(add_test_modules area)
  cmake_parse_arguments(ARG "" "SUPPORT" "LIBRARIES" ${ARGN})
  file(GLOB modules LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/Tests/${area}/*")
  foreach(module IN LISTS modules)
    if(NOT IS_DIRECTORY "${module}")
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${module}/*.cpp")
    if(NOT sources)
      continue()
    endif()
    get_filename_component(name "${module}" NAME)
    string(TOLOWER "test_${area}_${name}" target)
    string(REPLACE " " "_" target "${target}")
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} ${ARG_SUPPORT} GTest::gtest GTest::gmock GTest::gtest_main)
    use_std_pch(${target})
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      PROPERTIES ENVIRONMENT "GAME_CONTENT_DIR=${PROJECT_SOURCE_DIR}/Content")
  endforeach()
endfunction()
