# Shared build helpers.

set(TERMINAL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(TERMINAL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow-uncaptured-local -Wno-missing-field-initializers)
endif()

# terminal_check_tree(root ...): stops the configure when a folder under the roots holds a
# CMakeLists.txt that no parent adds, so a new folder's targets and tests are never silently left out.
function(terminal_check_tree)
  set(reached)
  set(pending ${CMAKE_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending d)
    get_property(subs DIRECTORY ${d} PROPERTY SUBDIRECTORIES)
    list(APPEND reached ${subs})
    list(APPEND pending ${subs})
  endwhile()
  set(missing)
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt)
    foreach(l IN LISTS lists)
      get_filename_component(d ${l} DIRECTORY)
      if(NOT d IN_LIST reached)
        file(RELATIVE_PATH r ${CMAKE_SOURCE_DIR} ${d})
        list(APPEND missing ${r})
      endif()
    endforeach()
  endforeach()
  if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "no parent adds these folders (add_subdirectory in the folder above):\n  ${missing}")
  endif()
endfunction()

# terminal_library(name [SOURCES ...] [PUBLIC ...] [PRIVATE ...]): a static library of every .cpp
# and .h in the current folder (or the SOURCES given), public include root at the source root.
# A dependency is PUBLIC where one of the library's headers includes one of its headers, PRIVATE
# where only the sources do.
function(terminal_library name)
  cmake_parse_arguments(A "" "" "SOURCES;PUBLIC;PRIVATE;DEPS" ${ARGN})
  if(A_DEPS)
    message(FATAL_ERROR "terminal_library(${name}): DEPS is gone; name each dependency PUBLIC (a header "
                        "includes its headers) or PRIVATE (only the sources do)")
  endif()
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TERMINAL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_PUBLIC} PRIVATE ${A_PRIVATE})
endfunction()

# terminal_test_home(var test): in `var`, the environment that gives `test` a home of its own in
# the build tree, so nothing the test or a library under it writes (caches, settings, a secret
# store's folders) lands in the user's home.
function(terminal_test_home var test)
  set(home ${CMAKE_BINARY_DIR}/test-homes/${test})
  file(MAKE_DIRECTORY ${home}/.cache ${home}/.config ${home}/.local/share ${home}/run)
  file(CHMOD ${home}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(${var} "HOME=${home};XDG_CACHE_HOME=${home}/.cache;XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_RUNTIME_DIR=${home}/run" PARENT_SCOPE)
endfunction()

# terminal_test(name SOURCES ... LIBS ... [ENV k=v ...] [LABELS ...] [COMMAND ...]): a Qt Test
# executable run offscreen under CTest.
function(terminal_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;ENV;LABELS;COMMAND" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${TERMINAL_WARNINGS})
  target_link_libraries(${name} PRIVATE Qt6::Test ${A_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(NOT A_COMMAND)
    set(A_COMMAND ${name})
  endif()
  terminal_test_run(${name} COMMAND ${A_COMMAND} ENV ${A_ENV} LABELS ${A_LABELS})
endfunction()

# terminal_test_run(name COMMAND ... [ENV k=v ...] [LABELS ...]): one more CTest run of a test
# executable (a part of its cases, its rows for one game), with a home of its own.
function(terminal_test_run name)
  cmake_parse_arguments(A "" "" "ENV;LABELS;COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND ${A_COMMAND})
  terminal_test_home(home_env ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;${home_env};${A_ENV}"
    TIMEOUT 300)
  if(A_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${A_LABELS}")
  endif()
endfunction()

# terminal_phase_bench(name SOURCES ... LIBS ...): a per-game benchmark on the shared phase driver
# (bench/support), with a smoke run under CTest that plays a few frames at one size and asserts
# nothing about time.
function(terminal_phase_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${TERMINAL_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE bench_phase_support ${A_LIBS})
  add_test(NAME ${name}_smoke COMMAND ${name} --runs 1 --frames 2 --sizes 683x384)
  set_tests_properties(${name}_smoke PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300
                       LABELS bench_smoke)
endfunction()
