# How folders become targets. A folder's CMakeLists.txt lists its own sources and the libraries it
# wraps; subfolders that have a CMakeLists.txt are picked up without being named.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

option(SKERRY_UNITY "Compile the sources of a folder in batches" ON)
set(SKERRY_UNITY_BATCH 8)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)

function(_skerry_configure target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src
                                                 ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${target} PRIVATE fmt::fmt glm::glm)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    set_target_properties(${target} PROPERTIES
        LINKER_LANGUAGE CXX UNITY_BUILD ${SKERRY_UNITY} UNITY_BUILD_MODE GROUP)
endfunction()

# Makes `target` the one that this folder and its subfolders add to. A layer is an object library,
# so that no self-registering type is dropped by the linker.
macro(skerry_begin_layer target)
    add_library(${target} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    _skerry_configure(${target})
    set(SKERRY_TARGET ${target})
endmacro()

# The same for a program, which links the given layers.
macro(skerry_begin_program target)
    add_executable(${target} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    _skerry_configure(${target})
    target_link_libraries(${target} PRIVATE ${ARGN})
    set(SKERRY_TARGET ${target})
endmacro()

function(skerry_add_layer target folder)
    skerry_begin_layer(${target})
    add_subdirectory(${folder})
endfunction()

function(skerry_add_program target folder)
    skerry_begin_program(${target} ${ARGN})
    add_subdirectory(${folder})
endfunction()

# Adds this folder's sources. Those after STANDALONE are never batched with others, which suits
# files whose library headers leak macros.
function(skerry_sources)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "" STANDALONE)
    target_sources(${SKERRY_TARGET} PRIVATE ${ARG_UNPARSED_ARGUMENTS} ${ARG_STANDALONE})

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${folder} folder)
    set(position 0)
    foreach(source ${ARG_UNPARSED_ARGUMENTS})
        math(EXPR batch "${position} / ${SKERRY_UNITY_BATCH}")
        math(EXPR position "${position} + 1")
        set_source_files_properties(${source} TARGET_DIRECTORY ${SKERRY_TARGET}
                                    PROPERTIES UNITY_GROUP ${folder}_${batch})
    endforeach()
endfunction()

# Links libraries by their pkg-config names.
function(skerry_libraries)
    foreach(name ${ARGN})
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
        target_link_libraries(${SKERRY_TARGET} PRIVATE PkgConfig::${name})
    endforeach()
endfunction()

# Adds every subfolder that has a CMakeLists.txt, but for those named after EXCEPT.
function(skerry_subfolders)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "" EXCEPT)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        if(NOT folder IN_LIST ARG_EXCEPT)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
