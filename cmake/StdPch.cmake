# One precompiled header of standard library headers, built once with the engine and
# reused by every library and executable of the project. Standard headers are about
# three quarters of what each source reads, and parsing them again in every source was
# most of a clean build. Only standard headers go in: a missing project or third-party
# include still fails the build, and a build with GAME_STD_PCH=OFF shows a missing
# standard include too. The header-check targets stay without it, so each public
# wrapper header is still compiled on its own.
option(GAME_STD_PCH "Precompile the standard library headers once for every target" ON)

set(GAME_STD_PCH_HEADERS
  <algorithm> <any> <array> <atomic> <cassert> <cmath> <compare> <concepts>
  <condition_variable> <coroutine> <cstddef> <cstdint> <cstdlib> <cstring> <exception>
  <functional> <initializer_list> <iosfwd> <iterator> <limits> <map> <memory> <mutex> <new>
  <optional> <ostream> <set> <span> <sstream> <stdexcept> <string> <string_view>
  <system_error> <tuple> <type_traits> <typeindex> <typeinfo> <unordered_map>
  <unordered_set> <utility> <variant> <vector>)

# ccache caches sources built with a precompiled header only when told that the
# header's macros and timestamps may be ignored; the launcher gets that setting here,
# so the shared ccache.env needs no change.
if(GAME_STD_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "SLOPPINESS")
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The engine builds the header; every other target reuses it.
function(use_std_pch target)
  if(NOT GAME_STD_PCH)
    return()
  endif()
  if(target STREQUAL "engine")
    target_precompile_headers(engine PRIVATE ${GAME_STD_PCH_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM engine)
  endif()
endfunction()
