set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(ZORVIK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Each test program holds every object of the engine and the game, which under the sanitizers come to half a gigabyte:
# as shared libraries they are on the disk once.
option(ZORVIK_SHARED "Build the engine, the game and the drive tool's commands as shared libraries" OFF)
if(ZORVIK_SHARED)
  set(ZORVIK_LIBRARY_TYPE SHARED)
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
else()
  set(ZORVIK_LIBRARY_TYPE OBJECT)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers
                    -ffp-contract=off) # The same seed gives the same run on every processor.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 raises these falsely inside the standard library's strings, vectors and optionals.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread)
endif()

if(ZORVIK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz targets of tests/fuzz. clang 14 cannot compile this code against the standard library of GCC 12 (its
# ranges and nested defaults), so GCC instruments the comparisons for libFuzzer, whose runtime comes from clang's.
option(ZORVIK_FUZZ "Build the fuzz targets with libFuzzer and the sanitizers" OFF)
if(ZORVIK_FUZZ)
  file(GLOB LIBFUZZER /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a)
  if(NOT LIBFUZZER)
    message(FATAL_ERROR "The fuzz targets need libFuzzer: install libclang-rt-14-dev")
  endif()
  list(GET LIBFUZZER 0 LIBFUZZER)
  add_compile_options(-fsanitize=address,undefined -fsanitize-coverage=trace-cmp -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
