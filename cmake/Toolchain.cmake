set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# Only what a header of the boundary declares is exported (see the visibility pragmas there): each exported name
# costs every program a relocation at start.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# The compilers that Debian 12 ships: GCC 12, and clang 14 to 16 with GCC's standard library. The presets dev, clang
# and fuzz build with GCC 12, clang 14 and clang 16.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 12)
  message(FATAL_ERROR "Selvane needs GCC 12 or later, or clang 14 or later; this is GCC ${CMAKE_CXX_COMPILER_VERSION}")
elseif(CMAKE_CXX_COMPILER_ID STREQUAL Clang AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
  message(FATAL_ERROR "Selvane needs GCC 12 or later, or clang 14 or later; this is clang ${CMAKE_CXX_COMPILER_VERSION}")
elseif(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
  message(WARNING "Selvane is built with GCC 12 or later, or clang 14 or later; ${CMAKE_CXX_COMPILER_ID} is untried")
endif()

add_compile_options(-Wall -Wextra -Wpedantic)
# The project's own builds (the presets dev, sanitize, coverage and fuzz, and CI) stop at a warning; one made with
# another compiler or other flags, a packager's, only shows it.
option(SELVANE_WERROR "Turn warnings into errors" OFF)
if(SELVANE_WERROR)
  add_compile_options(-Werror)
endif()
# GCC 12 at -O3, as in CMake's Release flags, warns that a text put before a std::string ("(" + name, or an insert at
# 0) may overlap it, where no copy can: a function of that one line shows it, and at -O2 it is gone. Only such builds
# with that compiler are spared the warning; the sanitizers' builds still stop a copy that does overlap.
string(TOUPPER "${CMAKE_BUILD_TYPE}" type_flags)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13 AND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type_flags}}" MATCHES "-O3")
  add_compile_options(-Wno-restrict)
endif()
# Option structs are initialised by the few members that matter, so leaving members out is no mistake here.
add_compile_options(-Wno-missing-field-initializers)
# A fused multiply-add rounds differently, and an amount must not depend on the processor.
add_compile_options(-ffp-contract=off -fno-semantic-interposition)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
