# What keeps a cold build short on a small machine: unity batches, precompiled heavy headers, a fast
# linker and debug information kept out of the objects the linker reads.

option(ZEVO_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
set(ZEVO_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")
# The engine's and the Zevo layer's test files keep their names apart in any batch (tests/CMakeLists.txt),
# so their programs can take larger ones: fewer copies of the templates and inline code every test
# file instantiates, at the price of recompiling more files for one edited test. CI's builds, always
# cold, take 32 (a fifth less compile time for the two programs).
set(ZEVO_TEST_UNITY_BATCH_SIZE ${ZEVO_UNITY_BATCH_SIZE} CACHE STRING
    "Sources per unity batch of the engine's and the Zevo layer's test programs")

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Precompiled headers are cacheable only when ccache ignores their defines and time macros.
  set(launcher ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
               ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

# A file the configure writes keeps its time stamp unless its content changes: rewritten, every
# configure (each scripts/demo and scripts/test run) would recompile and relink what is built from it.
function(zevo_write_if_changed file content)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${file} "${content}")
endfunction()

# mold, else lld, else the system's linker.
include(CheckLinkerFlag)
foreach(linker mold lld)
  check_linker_flag(CXX -fuse-ld=${linker} ZEVO_HAVE_LINKER_${linker})
  if(ZEVO_HAVE_LINKER_${linker})
    add_link_options(-fuse-ld=${linker})
    break()
  endif()
endforeach()

# Debug information goes to .dwo files beside the objects: the linker neither reads nor copies it.
add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)

if(ZEVO_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ZEVO_UNITY_BATCH_SIZE})
endif()

# Sources that can not share a unity batch: their own static or anonymous-namespace names collide
# with a neighbour's. Paths from the source root.
include(${CMAKE_CURRENT_LIST_DIR}/UnitySkip.cmake)

# Sources compiled on their own: the listed ones, and every source that names its class or namespace
# for its log lines in a file-local constant (CLASS_NAME, NS, CLS, NAMESPACE, SOURCE_PATH,
# SOURCE_NAME), since two of those in one batch always clash. Called once, after the last add_subdirectory.
function(zevo_apply_unity_skip)
  set(folders ${CMAKE_SOURCE_DIR})
  set(index 0)
  list(LENGTH folders count)
  while(index LESS count)
    list(GET folders ${index} folder)
    get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${children})
    list(LENGTH folders count)
    math(EXPR index "${index} + 1")
  endwhile()
  list(TRANSFORM ZEVO_UNITY_SKIP PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE paths)
  foreach(folder IN LISTS folders)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(sources ${target} SOURCES)
      foreach(source IN LISTS sources)
        if(source MATCHES "\\.(cpp|c)$" AND IS_ABSOLUTE "${source}" AND EXISTS "${source}")
          file(STRINGS ${source} local REGEX "[ *](CLASS_NAME|NS|CLS|NAMESPACE|SOURCE_PATH|SOURCE_NAME) *=" LIMIT_COUNT 1)
          if(local)
            list(APPEND paths ${source})
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES paths)
  if(paths)
    set_source_files_properties(${paths} DIRECTORY ${folders} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# A test fixture in an anonymous namespace is a unit's own; in a unity batch the compiler takes the
# batch's other sources for headers and warns about the tests derived from it.
# The test framework is precompiled, so that each test file does not parse it again. With it
# precompiled, g++ 12 inlines the tests' string concatenations far enough to take them for
# out-of-bounds copies (-Warray-bounds, -Wstringop-overflow, -Wstringop-overread); those warnings are
# off for test programs only, and the sanitized run checks the bounds of what the tests really do.
function(zevo_test_program target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    if(ZEVO_UNITY_BUILD)
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
  zevo_precompile(${target} <gtest/gtest.h> <gmock/gmock.h> ${ARGN})
endfunction()

# The standard headers nearly every source includes.
set(ZEVO_PCH_STD <algorithm> <cstdint> <functional> <map> <memory> <set> <sstream> <string> <unordered_map>
                 <utility> <vector>)

function(zevo_precompile target)
  target_precompile_headers(${target} PRIVATE ${ZEVO_PCH_STD} ${ARGN})
endfunction()
