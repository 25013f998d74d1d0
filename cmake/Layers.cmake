# Lets `target` and its users include "<name>/...", where <name> is `folder`'s own name, and nothing that lies
# beside the folder. That is what makes an include from the wrong layer fail to compile.
function(selvane_expose target folder)
  cmake_path(GET folder FILENAME name)
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()

# selvane_layer(<name> [<layer that it may use>...]): all the sources under src/<name>, as a part of libselvane and
# of its static twin.
function(selvane_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  if(NOT sources)
    add_library(selvane_${name} INTERFACE)
    list(TRANSFORM ARGN PREPEND selvane_)
    target_link_libraries(selvane_${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(selvane_${name} OBJECT ${sources})
  set_target_properties(selvane_${name} PROPERTIES LINKER_LANGUAGE CXX)
  selvane_expose(selvane_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  list(TRANSFORM ARGN PREPEND selvane_)
  target_link_libraries(selvane_${name} PUBLIC ${ARGN})
  target_sources(selvane PRIVATE $<TARGET_OBJECTS:selvane_${name}>)
  target_sources(selvane_internal PRIVATE $<TARGET_OBJECTS:selvane_${name}>)
endfunction()
