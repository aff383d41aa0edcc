# The test of the folder order's check itself (cmake/CheckZevoFolderOrder.cmake), one case a run:
#   cmake -DCASE=<case> -DWORK=<scratch folder> -P TestZevoFolderOrder.cmake
# Each case writes a small tree of sources under WORK, runs the check over it and holds its verdict
# and its words: an include down the order and within a folder pass; one up the order, one across a
# line (quoted or in angle brackets) and a source outside the order fail, naming the file and the
# header (the Dsi cases over dsi/'s order).
set(check ${CMAKE_CURRENT_LIST_DIR}/CheckZevoFolderOrder.cmake)
set(tree ${WORK}/${CASE})
file(REMOVE_RECURSE ${tree})

# Writes a source at in_path under the tree including each header named after it: quoted, or as
# given when in angle brackets; a whole line holding "#" is written as it is.
function(source in_path)
  set(text "")
  foreach(header IN LISTS ARGN)
    if(header MATCHES "#")
      string(APPEND text "${header}\n")
    elseif(header MATCHES "^<")
      string(APPEND text "#include ${header}\n")
    else()
      string(APPEND text "#include \"${header}\"\n")
    endif()
  endforeach()
  file(WRITE ${tree}/${in_path} "${text}")
endfunction()

# Each case: its sources, then the expected outcome (PASS, or the words the refusal must hold); the
# Zevo layer's order unless the case names another layer.
set(layer zevo)
if(CASE STREQUAL "DownAndWithin")
  source(zevo/Core/DravoConnection.cpp zevo/Core/DravoConnection.h zevo/DataEngine/DravoStatement.h
         zevo/ZevoClient/Runner/IDravoZevoClient.h zevo/Utils/DravoUtils.h "support/ErrorException.h")
  source(zevo/DataEngine/TemporaryTable/DravoTemporaryTable.cpp zevo/DataEngine/DravoTable.h)
  source(zevo/ZevoClient/Rows/DravoFetchResultsReader.cpp zevo/ZevoClient/ThriftTransport/TSaslTransport.h
         <zevo/Utils/DravoUtils.h> <sql.h>)
  set(expected PASS)
elseif(CASE STREQUAL "Up")
  source(zevo/Utils/DravoUtils.cpp zevo/Utils/DravoUtils.h)
  source(zevo/ZevoClient/Rows/DravoRowReader.cpp zevo/ZevoClient/Runner/DravoThriftErrors.h)
  set(expected "zevo/ZevoClient/Rows/DravoRowReader.cpp includes zevo/ZevoClient/Runner/DravoThriftErrors.h: ZevoClient/Runner is above ZevoClient/Rows")
elseif(CASE STREQUAL "AngledUp")
  # An include in angle brackets compiles as well as a quoted one, so the order holds it too.
  source(zevo/ZevoClient/Rows/DravoRowReader.cpp <zevo/Core/DravoDriver.h>)
  set(expected "zevo/ZevoClient/Rows/DravoRowReader.cpp includes zevo/Core/DravoDriver.h: Core is above ZevoClient/Rows")
elseif(CASE STREQUAL "AngledSpacedAcross")
  source(zevo/ZevoClient/ZevoServer1/DravoThriftZevoWire.cpp
         "  #  include\t<zevo/ZevoClient/ZevoServer2/DravoTCLIServiceSession.h>")
  set(expected "zevo/ZevoClient/ZevoServer1/DravoThriftZevoWire.cpp includes zevo/ZevoClient/ZevoServer2/DravoTCLIServiceSession.h: ZevoClient/ZevoServer1 and ZevoClient/ZevoServer2 share a line")
elseif(CASE STREQUAL "Across")
  source(zevo/ZevoClient/ZevoServer1/DravoThriftZevoWire.cpp zevo/ZevoClient/ZevoServer2/DravoTCLIServiceSession.h)
  set(expected "zevo/ZevoClient/ZevoServer1/DravoThriftZevoWire.cpp includes zevo/ZevoClient/ZevoServer2/DravoTCLIServiceSession.h: ZevoClient/ZevoServer1 and ZevoClient/ZevoServer2 share a line")
elseif(CASE STREQUAL "Outside")
  source(zevo/ZevoClient/DravoLoose.cpp zevo/Utils/DravoUtils.h)
  set(expected "zevo/ZevoClient/DravoLoose.cpp is in no folder of the order")
elseif(CASE STREQUAL "DsiDown")
  # dsi/'s own order: the log reaches the registered driver below it, the data engine the catalog.
  set(layer dsi)
  source(dsi/Diagnostics/DSILog.cpp dsi/Diagnostics/DSILog.h dsi/Driver/DSIDriverSingleton.h)
  source(dsi/DataEngine/DSIDataEngine.cpp dsi/Catalog/DSIMetadataSource.h dsi/Driver/IDriver.h
         zevo/Core/DravoDriver.h)
  set(expected PASS)
elseif(CASE STREQUAL "DsiUp")
  set(layer dsi)
  source(dsi/Diagnostics/DSILog.cpp dsi/Handles/DSIDriver.h)
  set(expected "dsi/Diagnostics/DSILog.cpp includes dsi/Handles/DSIDriver.h: Handles is above Diagnostics")
elseif(CASE STREQUAL "DsiAngledUp")
  set(layer dsi)
  source(dsi/Diagnostics/DSILog.cpp <dsi/Handles/DSIDriver.h>)
  set(expected "dsi/Diagnostics/DSILog.cpp includes dsi/Handles/DSIDriver.h: Handles is above Diagnostics")
else()
  message(FATAL_ERROR "no case ${CASE}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -DLAYER=${layer} -P ${check}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE ${tree})
if(expected STREQUAL "PASS")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the check refused includes that keep the order:\n${output}")
  endif()
elseif(status EQUAL 0)
  message(FATAL_ERROR "the check passed a tree it must refuse (${expected})")
else()
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check refused, but without \"${expected}\":\n${output}")
  endif()
endif()
