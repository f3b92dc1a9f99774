# Language level, warnings and the tools that keep builds quick.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 miscompiles coroutines. Use clang++-19, as the presets do.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Werror
                    -Wno-missing-field-initializers -pthread)
add_link_options(-pthread)

# No fused multiply-add: one seed must give one run in every kind of build.
add_compile_options(-ffp-contract=off)

add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)

set(SKERRY_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, if anything")
if(SKERRY_SANITIZERS)
    add_compile_options(-fsanitize=${SKERRY_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS SKERRY_SANITIZED)
    add_link_options(-fsanitize=${SKERRY_SANITIZERS})
endif()

# Coverage for libFuzzer everywhere; tests/fuzz links the fuzzer itself.
option(SKERRY_FUZZ "Build the fuzz targets as fuzzers, and not as replays of their corpus" OFF)
if(SKERRY_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without these settings ccache refuses to cache anything that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()
