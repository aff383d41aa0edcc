# The layers' include boundaries, tested by building. A probe is one source that includes one header,
# compiled with exactly what its layer compiles with (the layer's own include roots and those it
# inherits from the layers it links). A probe of a forbidden direction passes only when the compiler
# stops because that header is not found; a control includes the same header from a layer that may
# see it and must build, which shows the header exists and compiles alone. Probes are built by their
# tests only (EXCLUDE_FROM_ALL), one at a time: each test runs the build tool on this build folder.
set(ZEVO_LAYER_PROBE_DIR ${CMAKE_BINARY_DIR}/layer-probes)

function(zevo_add_layer_probe layer verdict header)
  string(MAKE_C_IDENTIFIER "${layer}_${verdict}_${header}" id)
  set(target layer_probe_${id})
  set(source ${ZEVO_LAYER_PROBE_DIR}/${id}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${target} PRIVATE ${layer})
  target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${layer},INCLUDE_DIRECTORIES>)
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  # The header's file in the tree: a probe of a header that moved away would pass for the wrong
  # reason, so its test checks that the file is still there.
  if(header MATCHES "^SQLEngine/")
    set(file ${CMAKE_SOURCE_DIR}/Include/${header})
  else()
    set(file ${CMAKE_SOURCE_DIR}/${header})
  endif()
  if(verdict STREQUAL "sees")
    set(name "LayerBoundary.${layer}Sees:${header}")
  else()
    set(name "LayerBoundary.${layer}CannotSee:${header}")
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTARGET=${target} -DHEADER=${header}
            -DHEADER_FILE=${file} -DVERDICT=${verdict} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerProbe.cmake)
  set_tests_properties(${name} PROPERTIES LABELS "unit;layers" TIMEOUT 300 RESOURCE_LOCK zevo_build_folder)
endfunction()

# One header of each layer's, probed from below and seen from the layer itself or one above.
set(dsi_header dsi/DSIDriverFactory.h)
set(odbc_header odbc/ODBCExports.h)
set(engine_header SQLEngine/DSIExtSqlDataEngine.h)
set(engine_own_header sqlengine/Execution/ETMergeSort.h)
set(zevo_header zevo/Core/DravoDriver.h)

zevo_add_layer_probe(support cannot_see ${dsi_header})
zevo_add_layer_probe(odbc sees ${dsi_header})

zevo_add_layer_probe(dsi cannot_see ${odbc_header})
zevo_add_layer_probe(sqlengine cannot_see ${odbc_header})
zevo_add_layer_probe(zevo cannot_see ${odbc_header})
zevo_add_layer_probe(odbc sees ${odbc_header})

zevo_add_layer_probe(support cannot_see ${engine_header})
zevo_add_layer_probe(dsi cannot_see ${engine_header})
zevo_add_layer_probe(odbc cannot_see ${engine_header})
zevo_add_layer_probe(zevo sees ${engine_header})

zevo_add_layer_probe(odbc cannot_see ${engine_own_header})
zevo_add_layer_probe(zevo cannot_see ${engine_own_header})
zevo_add_layer_probe(sqlengine sees ${engine_own_header})

zevo_add_layer_probe(odbc cannot_see ${zevo_header})
zevo_add_layer_probe(sqlengine cannot_see ${zevo_header})
zevo_add_layer_probe(zevo sees ${zevo_header})
