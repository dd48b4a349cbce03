# Fuzz targets for the readers of peer input.
#
# terminal_fuzz(name SOURCES ... LIBS ... CORPUS dir [DICT file] [SECONDS n])
#   `SOURCES` define LLVMFuzzerTestOneInput (and may define LLVMFuzzerInitialize); `CORPUS` is a
#   committed folder of inputs; `DICT` a libFuzzer dictionary of tokens the reader knows
#   (tests/support/fuzz/json.dict holds JSON's). CTest gets two tests: fuzz_<name>_corpus runs every corpus input
#   once, fuzz_<name>_run fuzzes from the corpus for a few seconds (libFuzzer only). Crashes are
#   kept under <build>/fuzz-crashes.
#
# How the targets are built depends on the compiler:
#   - clang with libFuzzer: here, with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer;
#   - another compiler, clang present: an inner build of this tree in <build>/fuzz-clang does the
#     above, and this build runs its targets (TERMINAL_FUZZ_CLANG=OFF turns it off);
#   - no clang: here, with a driver that only runs the corpus.
include_guard(GLOBAL)
include(CheckCXXSourceCompiles)

option(TERMINAL_FUZZ_CLANG "Build the fuzz targets with clang and libFuzzer in an inner build" ON)
set(TERMINAL_FUZZ_SECONDS 4 CACHE STRING "Length in seconds of each bounded fuzz run under CTest")
option(TERMINAL_FUZZ_INNER "Set by the outer build: this build only makes the fuzz targets" OFF)

set(TERMINAL_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all
                       -fno-omit-frame-pointer)

set(TERMINAL_FUZZ_MODE replay)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }"
    TERMINAL_HAS_LIBFUZZER)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(TERMINAL_HAS_LIBFUZZER)
    set(TERMINAL_FUZZ_MODE libfuzzer)
  endif()
elseif(TERMINAL_FUZZ_CLANG)
  find_program(TERMINAL_CLANGXX NAMES clang++ clang++-14)
  if(TERMINAL_CLANGXX)
    set(probe_dir ${CMAKE_BINARY_DIR}/fuzz-probe)
    file(WRITE ${probe_dir}/probe.cpp
         "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
    execute_process(COMMAND ${TERMINAL_CLANGXX} -fsanitize=fuzzer,address,undefined ${probe_dir}/probe.cpp -o ${probe_dir}/probe
                    RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
    if(probe_result EQUAL 0)
      set(TERMINAL_FUZZ_MODE inner)
    else()
      message(STATUS "clang has no libFuzzer runtime (libclang-rt-14-dev): fuzz targets run their corpus only")
    endif()
  endif()
endif()

if(TERMINAL_FUZZ_INNER)
  if(NOT TERMINAL_FUZZ_MODE STREQUAL "libfuzzer")
    message(FATAL_ERROR "the inner fuzz build needs clang with libFuzzer")
  endif()
  # Everything the targets reach is instrumented, so the fuzzer sees coverage in the libraries.
  add_compile_options(${TERMINAL_FUZZ_FLAGS})
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  terminal_sanitizer_defaults()
endif()

if(TERMINAL_FUZZ_MODE STREQUAL "inner")
  include(ExternalProject)
  ExternalProject_Add(
    terminal_fuzz_inner
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz-clang
    CMAKE_GENERATOR Ninja
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${TERMINAL_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERMINAL_FUZZ_INNER=ON
               -DTERMINAL_SANITIZE=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target terminal_fuzzers
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON)
endif()

if(NOT TARGET terminal_fuzzers)
  add_custom_target(terminal_fuzzers)
endif()

function(terminal_fuzz name)
  cmake_parse_arguments(A "" "CORPUS;SECONDS;DICT" "SOURCES;LIBS" ${ARGN})
  if(NOT A_CORPUS)
    message(FATAL_ERROR "terminal_fuzz(${name}): CORPUS is required")
  endif()
  get_filename_component(corpus ${A_CORPUS} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT A_SECONDS)
    set(A_SECONDS ${TERMINAL_FUZZ_SECONDS})
  endif()
  set(target fuzz_${name})
  set(fuzz_env "QT_QPA_PLATFORM=offscreen")

  if(TERMINAL_FUZZ_MODE STREQUAL "inner")
    # Built by the inner build; only the tests live here.
    set(binary ${CMAKE_BINARY_DIR}/fuzz-clang/fuzz/${target})
  else()
    add_executable(${target} ${A_SOURCES})
    target_compile_options(${target} PRIVATE ${TERMINAL_WARNINGS})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${A_LIBS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(terminal_fuzzers ${target})
    if(TERMINAL_FUZZ_MODE STREQUAL "libfuzzer")
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
      target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    else()
      target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/fuzz/replay_main.cpp)
    endif()
    set(binary $<TARGET_FILE:${target}>)
  endif()
  if(TERMINAL_FUZZ_INNER)
    return()
  endif()

  add_test(NAME fuzz_${name}_corpus COMMAND ${binary} -runs=0 ${corpus})
  set_tests_properties(fuzz_${name}_corpus PROPERTIES ENVIRONMENT "${fuzz_env}" TIMEOUT 120 LABELS fuzz)
  if(NOT TERMINAL_FUZZ_MODE STREQUAL "replay")
    # New inputs go to a work folder in the build, never into the committed corpus.
    set(dict_file)
    if(A_DICT)
      get_filename_component(dict_file ${A_DICT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz-crashes)
    add_test(NAME fuzz_${name}_run
             COMMAND ${CMAKE_COMMAND} -DFUZZER=${binary} -DWORK=${CMAKE_BINARY_DIR}/fuzz-work/${name}
                     -DCORPUS=${corpus} -DSECONDS=${A_SECONDS} -DARTIFACTS=${CMAKE_BINARY_DIR}/fuzz-crashes/${name}-
                     -DDICT=${dict_file} -P ${CMAKE_SOURCE_DIR}/cmake/fuzz_run.cmake)
    set_tests_properties(fuzz_${name}_run PROPERTIES ENVIRONMENT "${fuzz_env}" TIMEOUT 120 LABELS fuzz)
  endif()
endfunction()
