# Warnings, sanitizers and the compiler cache, for every target of the project.

add_compile_options(-Wall -Wextra)

set(KESTRIX_SANITIZE none CACHE STRING "Sanitizer build: none, address (with undefined) or thread")
set_property(CACHE KESTRIX_SANITIZE PROPERTY STRINGS none address thread)
if(KESTRIX_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(KESTRIX_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT KESTRIX_SANITIZE STREQUAL "none")
  message(FATAL_ERROR "KESTRIX_SANITIZE must be none, address or thread")
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
