# One bounded fuzz run under CTest, from the committed corpus: the work folder, where the fuzzer
# keeps the inputs it finds, starts empty each time so runs stay short and alike.
# -D FUZZER= WORK= CORPUS= SECONDS= ARTIFACTS= [DICT=]
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(dict)
if(DICT)
  set(dict -dict=${DICT})
endif()
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                        -artifact_prefix=${ARTIFACTS} ${dict} ${WORK} ${CORPUS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzz run failed (${result}); the input that did it is under ${ARTIFACTS}")
endif()
