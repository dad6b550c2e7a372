# The Qt and standard headers nearly every source file includes, compiled once a target: most of
# a build's time went into parsing them again for each file.
set(RALVIK_PRECOMPILED_HEADERS <QString> <QWidget> <QLabel> <QLineEdit> <QRadioButton> <QEvent>
    <QImage> <functional> <vector> <string> <cstdint>)
# Every library shares the first one's precompiled header, and every test executable that of
# ralvik_test_pch: the headers and the flags are the same, and a header of its own for each of
# some fifty targets took 6 GB of a build folder.
function(ralvik_precompile target)
  if(ARGN)
    set(owner ralvik_test_pch)
  else()
    get_property(owner GLOBAL PROPERTY RALVIK_LIBRARY_PCH_OWNER)
    if(NOT owner)
      set_property(GLOBAL PROPERTY RALVIK_LIBRARY_PCH_OWNER ${target})
      set(owner ${target})
    endif()
  endif()
  if(owner STREQUAL target)
    target_precompile_headers(${target} PRIVATE ${RALVIK_PRECOMPILED_HEADERS} ${ARGN})
  else()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# A source folder becomes the static library ralvik_<folder with / as _>, made of every .cpp in
# it; a folder without sources yet is an interface library so that links to it already hold.
# common/ is one library whose sub-folders only group its files by concern, so it is taken
# with its sub-folders.
function(ralvik_library folder)
  string(REPLACE "/" "_" name "${folder}")
  set(target ralvik_${name})
  if(folder STREQUAL "common")
    set(glob GLOB_RECURSE)
  else()
    set(glob GLOB)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  file(${glob} headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARGN})
    ralvik_precompile(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# The shell dispatches to the modes and the modes use the shell's program state: static
# libraries may depend on each other in a cycle. Twice through the cycle is not enough once a
# mode reaches the shell only through another mode (an unoptimised build keeps those calls), so
# the linker sees it three times.
function(ralvik_link_back from to)
  get_target_property(type ${from} TYPE)
  get_target_property(type_to ${to} TYPE)
  if(type STREQUAL "STATIC_LIBRARY" AND type_to STREQUAL "STATIC_LIBRARY")
    target_link_libraries(${from} PUBLIC ${to})
    set_property(TARGET ${from} PROPERTY LINK_INTERFACE_MULTIPLICITY 3)
  endif()
endfunction()
