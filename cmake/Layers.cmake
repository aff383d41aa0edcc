# One static library per layer, with the layer's heavy headers (PCH) precompiled. Sources are found
# by folder so that adding a class needs no edit here; a layer that has no sources yet still exists
# as a target.
function(zevo_add_layer name)
  cmake_parse_arguments(L "" "" "DIRS;LIBS;PCH" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(placeholder ${CMAKE_BINARY_DIR}/layer_${name}_empty.cpp)
    file(WRITE ${placeholder} "")
    set(sources ${placeholder})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Include)
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  target_compile_options(${name} PRIVATE ${ZEVO_FUZZ_COVERAGE})
  zevo_precompile(${name} ${L_PCH})
endfunction()

# Generated sources compiled as part of a layer: the generators' output is not ours to keep free of
# warnings, so a warning there never fails the build; it compiles alone, without the layer's
# precompiled headers (a generated file's own preamble comes first).
function(zevo_add_generated_sources layer)
  target_sources(${layer} PRIVATE ${ARGN})
  if(ZEVO_WERROR)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -Wno-error)
  endif()
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
endfunction()
