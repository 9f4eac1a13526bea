# Runs the generator into SCRATCH and compares every file it writes with the one in BUILT.
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          "${GENERATOR}" --headings "${HEADINGS}" --pages "${PAGES}" --out "${SCRATCH}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${result}")
endif()
file(GLOB_RECURSE files RELATIVE "${SCRATCH}" "${SCRATCH}/*")
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "the generator wrote nothing")
endif()
foreach(f IN LISTS files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${f}" "${BUILT}/${f}" RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${f} differs from the built one")
  endif()
endforeach()
message(STATUS "${count} files drawn again, byte for byte the same")
