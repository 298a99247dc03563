# The header diet of the wrappers over third-party libraries: every public header
# of the given folders (not their Detail/ internals) must compile on its own
# without the wrapped library's include path, and must not name one of its types
# (Bullet's bt..., Recast's rc..., Detour's dt..., SDL's SDL_..., GL's gl.../GL...,
# FreeType's FT_..., stb's stbi...) nor include its headers. Either fault fails the build.
function(add_header_check target)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.h")
    foreach(header IN LISTS headers)
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${header}")
      file(STRINGS "${header}" offending REGEX
        "(^|[^A-Za-z0-9_])((bt|dt|rc)[A-Z][A-Za-z0-9_]*|SDL_[A-Za-z0-9_]+|gl[A-Z][A-Za-z0-9]*|GL(uint|int|enum|float|sizei|boolean|char)|FT_[A-Za-z0-9_]+|stbi[a-z_]*)|#include *[<\"](SDL|epoxy|GL/|ft2build|freetype|stb)")
      if(offending)
        message(FATAL_ERROR "${relative} names a wrapped library's type; keep it in the source file:\n${offending}")
      endif()
      string(MAKE_C_IDENTIFIER "${relative}" id)
      set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}/${id}.cpp")
      file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${relative}\"\n")
      list(APPEND sources "${source}")
    endforeach()
  endforeach()
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE glm::glm nlohmann_json::nlohmann_json spdlog::spdlog)
  target_compile_definitions(${target} PRIVATE GLM_FORCE_LEFT_HANDED GLM_FORCE_DEPTH_ZERO_TO_ONE GLM_ENABLE_EXPERIMENTAL)
endfunction()

# The JSON header diet: no public header of the given folders (recursively, not
# their Detail/ internals) includes the whole JSON library. Headers use its
# forward declarations (<nlohmann/json_fwd.hpp>); sources that build or inspect
# JSON values include <nlohmann/json.hpp> themselves. An offender fails the configure.
function(check_json_header_diet)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.h")
    foreach(header IN LISTS headers)
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${header}")
      if(relative MATCHES "/Detail/")
        continue()
      endif()
      file(STRINGS "${header}" offending REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]nlohmann/json\\.hpp[>\"]")
      if(offending)
        message(FATAL_ERROR "${relative} includes the whole JSON library; include <nlohmann/json_fwd.hpp> "
                            "in the header and <nlohmann/json.hpp> in the source file that works on JSON values:\n"
                            "${offending}")
      endif()
    endforeach()
  endforeach()
endfunction()
