# Copies the built data (BUILT_DATA) into the program folder (PROGRAM_FOLDER): a file goes in only
# where the program folder has none of that name, or an empty one. The project index is not
# copied over an existing one: the sample writer (SAMPLE_TOOL) enters the sample project in it
# when it has no entry of that name, leaving every other byte of the index as it was.
cmake_minimum_required(VERSION 3.22)

file(GLOB_RECURSE built_files RELATIVE ${BUILT_DATA} ${BUILT_DATA}/*)
list(SORT built_files)
foreach(name IN LISTS built_files)
  if(name MATCHES "(^|/)MPLNDAT\\.IDX$")
    continue()
  endif()
  set(target ${PROGRAM_FOLDER}/${name})
  set(size 0)
  if(EXISTS ${target})
    file(SIZE ${target} size)
  endif()
  if(size EQUAL 0)
    get_filename_component(folder ${target} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${BUILT_DATA}/${name} ${target})
    message(STATUS "Installed ${name}")
  endif()
endforeach()

file(MAKE_DIRECTORY ${PROGRAM_FOLDER}/DATA)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          ${SAMPLE_TOOL} --enter ${BUILT_DATA}/DATA/ ${PROGRAM_FOLDER}/DATA/
  RESULT_VARIABLE entered)
if(NOT entered EQUAL 0)
  message(FATAL_ERROR "Entering the sample project in ${PROGRAM_FOLDER}/DATA/MPLNDAT.IDX failed")
endif()
