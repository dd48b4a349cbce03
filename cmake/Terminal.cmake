# Shared build helpers.

set(TERMINAL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(TERMINAL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow-uncaptured-local -Wno-missing-field-initializers)
endif()

# Adds every folder under `root` (including itself) that holds a CMakeLists.txt,
# outermost first. A folder's CMakeLists.txt must not add its own sub-folders.
function(terminal_add_tree root)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt ${CMAKE_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l IN LISTS lists)
    get_filename_component(d ${l} DIRECTORY)
    add_subdirectory(${CMAKE_SOURCE_DIR}/${d} ${CMAKE_BINARY_DIR}/${d})
  endforeach()
endfunction()

# terminal_library(name [SOURCES ...] [DEPS ...]): a static library of every .cpp and .h in the
# current folder (or the SOURCES given), public include root at the source root.
function(terminal_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TERMINAL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# terminal_test(name SOURCES ... LIBS ... [ENV k=v ...] [LABELS ...]): a Qt Test executable run
# offscreen under CTest.
function(terminal_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;ENV;LABELS;COMMAND" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${TERMINAL_WARNINGS})
  target_link_libraries(${name} PRIVATE Qt6::Test ${A_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(A_COMMAND)
    add_test(NAME ${name} COMMAND ${A_COMMAND})
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;${A_ENV}"
    TIMEOUT 300)
  if(A_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${A_LABELS}")
  endif()
endfunction()
