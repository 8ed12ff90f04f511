# FENNICK_SANITIZE builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer; FENNICK_FUZZ adds the libFuzzer targets of
# fuzz/ on top of that and needs clang. A single finding stops the program, so
# a test or fuzz run that passes had no reports at all. FENNICK_TSAN builds
# with ThreadSanitizer instead, for the work the document does on a thread of
# its own while the editor reads it.
option(FENNICK_TSAN "Build with ThreadSanitizer" OFF)
option(FENNICK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FENNICK_FUZZ "Build the libFuzzer targets in fuzz/ (clang only, implies FENNICK_SANITIZE)" OFF)

if(FENNICK_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "FENNICK_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

if(FENNICK_SANITIZE OR FENNICK_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(FENNICK_FUZZ)
  # Coverage for the fuzzer in every library; only the targets link its main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(FENNICK_TSAN)
  if(FENNICK_SANITIZE OR FENNICK_FUZZ)
    message(FATAL_ERROR "FENNICK_TSAN cannot be combined with FENNICK_SANITIZE or FENNICK_FUZZ")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
