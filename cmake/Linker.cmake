# Links with LLD when the compiler driver can use it: the test executables each pull
# most of the game library with its debug information, and the default linker spent
# more CPU time on them than on compiling a third of the sources. GAME_FAST_LINKER=OFF
# keeps the toolchain's default linker.
option(GAME_FAST_LINKER "Link with LLD when it is installed" ON)

if(GAME_FAST_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" GAME_HAS_LLD)
  if(GAME_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  else()
    message(STATUS "LLD not found: linking with the default linker")
  endif()
endif()
