# Runs the tour into OUT, then fails on a picture that changed beyond the tolerance from its kept
# reference (or is missing, or new), and on a text the check found wrong and EXCEPTIONS does not
# let pass. A change meant to show is accepted with `cmake --build build --target screen_tour_accept`.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${TOUR} --out ${OUT} --text-exceptions ${EXCEPTIONS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "screen_tour failed: ${rc}")
endif()
file(GLOB pictures ${OUT}/*.png)
foreach(picture IN LISTS pictures)
  file(SIZE ${picture} size)
  if(size LESS 1000)
    message(FATAL_ERROR "${picture} is nearly empty")
  endif()
endforeach()
set(failed "")
execute_process(COMMAND ${GOLDEN} --references ${REFERENCES} --pictures ${OUT} --masks ${OUT}/changed
                RESULT_VARIABLE golden_rc)
if(NOT golden_rc EQUAL 0)
  string(APPEND failed "pictures differ from their references (the changed pixels are in ${OUT}/changed; "
         "accept a change meant to show with: cmake --build build --target screen_tour_accept)\n")
endif()
file(READ ${OUT}/text-faults.txt faults)
if(NOT faults STREQUAL "")
  string(APPEND failed "texts too small, clipped or overlapping:\n${faults}")
endif()
if(NOT failed STREQUAL "")
  message(FATAL_ERROR "${failed}")
endif()
