# The layers' include boundaries, tested by compiling. A probe is one source that includes one header,
# compiled with exactly what its layer compiles with (the layer's own include roots and those it
# inherits from the layers it links, its definitions and options). A probe of a forbidden direction
# passes only when the compiler stops because that header is not found; a control includes the same
# header from a layer that may see it and must compile, which shows the header exists and compiles
# alone. Each probe is one run of the compiler (syntax only) by its test, over a flags file written at
# generation: nothing of the layer is built first, so a probe in a fresh build folder takes as long as
# one compile, and the probes run side by side.
set(ZEVO_LAYER_PROBE_DIR ${CMAKE_BINARY_DIR}/layer-probes)
list(TRANSFORM CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1"
     OUTPUT_VARIABLE ZEVO_IMPLICIT_INCLUDES)
list(JOIN ZEVO_IMPLICIT_INCLUDES "|" ZEVO_IMPLICIT_INCLUDES)
set(ZEVO_IMPLICIT_INCLUDES "^(${ZEVO_IMPLICIT_INCLUDES})/?$")

function(zevo_add_layer_probe layer verdict header)
  string(MAKE_C_IDENTIFIER "${layer}_${verdict}_${header}" id)
  set(source ${ZEVO_LAYER_PROBE_DIR}/${id}.cpp)
  set(flags ${ZEVO_LAYER_PROBE_DIR}/${id}.flags)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  # The layer's compile line, one argument a line, in the compiler's response-file form.
  # Less the compiler's own directories, which the build leaves out too (an -I of one would move it
  # before the compiler's headers).
  set(includes "$<FILTER:$<TARGET_PROPERTY:${layer},INCLUDE_DIRECTORIES>,EXCLUDE,${ZEVO_IMPLICIT_INCLUDES}>")
  set(definitions "$<TARGET_PROPERTY:${layer},COMPILE_DEFINITIONS>")
  set(options "$<TARGET_PROPERTY:${layer},COMPILE_OPTIONS>")
  file(GENERATE OUTPUT ${flags} CONTENT
    "${CMAKE_CXX_FLAGS}\n-std=c++${CMAKE_CXX_STANDARD}\n$<JOIN:${options},\n>\n$<$<BOOL:${definitions}>:\"-D$<JOIN:${definitions},\"\n\"-D>\">\n$<$<BOOL:${includes}>:\"-I$<JOIN:${includes},\"\n\"-I>\">\n")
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
    COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DFLAGS_FILE=${flags} -DSOURCE=${source}
            -DHEADER=${header} -DHEADER_FILE=${file} -DVERDICT=${verdict}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerProbe.cmake)
  set_tests_properties(${name} PROPERTIES LABELS "unit;layers" TIMEOUT 120)
endfunction()

# One header of each layer's, probed from below and seen from the layer itself or one above.
set(dsi_header dsi/Handles/DSIDriverFactory.h)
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

# What the build compiles to check the engine's exported headers (cmake/Layers.cmake) does not see
# the engine's own headers, or that check would pass on a header that includes one.
zevo_add_layer_probe(sqlengine_exported_headers cannot_see ${engine_own_header})

# The check of include spellings that format_check runs (scripts/check-includes), over a table of
# spellings.
add_test(NAME LayerBoundary.IncludesSpeltWithAStepFail
  COMMAND ${CMAKE_COMMAND} -DSCRIPT=${CMAKE_SOURCE_DIR}/scripts/check-includes
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/include-spelling -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludeSpelling.cmake)
set_tests_properties(LayerBoundary.IncludesSpeltWithAStepFail PROPERTIES LABELS "unit;layers" TIMEOUT 60)
