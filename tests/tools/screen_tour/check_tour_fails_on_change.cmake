# The tour's CTest check passes while every picture matches its reference and fails once one
# changes: references kept from the stub's picture, then the check run on the same picture and
# on one whose panel changed.
set(work ${WORK})
file(REMOVE_RECURSE ${work})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TOUR_STUB_SHADE=40 QT_QPA_PLATFORM=offscreen ${STUB} --out ${work}/first
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the stub tour failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${GOLDEN} --accept --references ${work}/references
                        --pictures ${work}/first RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "references not kept: ${rc}")
endif()
file(WRITE ${work}/exceptions.txt "")
foreach(shade 40 200)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TOUR_STUB_SHADE=${shade} QT_QPA_PLATFORM=offscreen
                          ${CMAKE_COMMAND} -DTOUR=${STUB} -DGOLDEN=${GOLDEN} -DREFERENCES=${work}/references
                          -DEXCEPTIONS=${work}/exceptions.txt -DOUT=${work}/run-${shade} -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(shade EQUAL 40 AND NOT rc EQUAL 0)
    message(FATAL_ERROR "the check failed on an unchanged picture:\n${out}")
  endif()
  if(shade EQUAL 200 AND (rc EQUAL 0 OR NOT out MATCHES "pictures differ from their references"))
    message(FATAL_ERROR "the check let a changed picture pass (${rc}):\n${out}")
  endif()
endforeach()
