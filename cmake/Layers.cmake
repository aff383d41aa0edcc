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
