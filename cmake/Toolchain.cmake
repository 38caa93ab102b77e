# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Definition structs are filled with designated initialisers and lean on their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
# GCC 12 reports overlaps inside std::string's operator+ that cannot happen.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Fused multiply-adds would make the same input give a different game on a different processor.
add_compile_options(-ffp-contract=off)

set(POBRIX_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(POBRIX_SANITIZERS)
  add_compile_options(-fsanitize=${POBRIX_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  # Instrumented code trips this warning inside the standard library.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=${POBRIX_SANITIZERS})
  add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
  link_libraries(sanitizer_defaults)
endif()

# The fuzzer's build also tells it which branches each input took. Its counter is made first, so
# that it is not compiled to count itself.
option(POBRIX_FUZZ_COVERAGE "Count the branches taken, for pobrix-fuzz" OFF)
if(POBRIX_FUZZ_COVERAGE)
  add_library(fuzz_coverage OBJECT ${CMAKE_CURRENT_LIST_DIR}/FuzzCoverage.cpp)
  add_compile_options(-fsanitize-coverage=trace-pc)
  link_libraries(fuzz_coverage)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
