# TERMINAL_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer;
# the first fault ends the process, so a test that meets one fails.
option(TERMINAL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# float-cast-overflow is named apart: GCC leaves it out of "undefined".
set(TERMINAL_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                            -fno-omit-frame-pointer)

# The runtimes' settings and the suppressions for libraries outside the tree, linked into every
# target made after this point so no test needs them in its environment.
macro(terminal_sanitizer_defaults)
  if(NOT TARGET terminal_sanitizer_defaults)
    add_library(terminal_sanitizer_defaults OBJECT ${CMAKE_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
    link_libraries(terminal_sanitizer_defaults)
  endif()
endmacro()

if(TERMINAL_SANITIZE)
  add_compile_options(${TERMINAL_SANITIZE_FLAGS})
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  terminal_sanitizer_defaults()
endif()
