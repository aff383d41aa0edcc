# The order of the Zevo layer's folders, lowest first. A source under zevo/ may include the headers
# of its own folder and of the folders on the lines before its own, never those of another folder
# on its line or of a line after it. A folder holds its subfolders unless they have a line of their
# own (DataEngine/TemporaryTable is the data engine's: its tables derive the data engine's, which
# the data engine opens). zevo/idl/ holds no sources: the code generated from it is included by
# name, from the wires, the row readers and the factory.
set(ZEVO_FOLDER_ORDER_zevo
  "Utils"
  "Settings"
  "ZevoClient/Waits"
  "ZevoClient/ThriftTransport ZevoClient/WebHDFS"
  "ZevoClient/Rows"
  "ZevoClient/Runner"
  "ZevoClient/ZevoServer2 ZevoClient/ZevoServer1 ZevoClient/Catalog"
  "ZevoClient/Factory"
  "SQLizer"
  "DataEngine"
  "Core")

# The same for dsi/: the registered driver, which every other folder may reach; the exceptions,
# messages and logs; types, columns, results and parameters; the row store; the handles' interfaces
# and bases; the catalog framework; the data engine and its catalog road (dsi/README.md).
set(ZEVO_FOLDER_ORDER_dsi
  "Driver"
  "Diagnostics"
  "Data"
  "RowStore"
  "Handles"
  "Catalog"
  "DataEngine")

# The build checks a layer's order (ZEVO_FOLDER_ORDER_<layer>, the layer's folder named after it)
# before it compiles the layer: cmake/CheckZevoFolderOrder.cmake reads the includes of every source
# under the folder again whenever one of them, the order or the check
# changes (a tenth of a second), and fails naming each include against the order.
function(zevo_check_folder_order layer)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${layer}/*.h ${CMAKE_SOURCE_DIR}/${layer}/*.cpp ${CMAKE_SOURCE_DIR}/${layer}/*.c)
  set(stamp ${CMAKE_BINARY_DIR}/${layer}-folder-order.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DLAYER=${layer} -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckZevoFolderOrder.cmake
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/ZevoFolderOrder.cmake
            ${CMAKE_SOURCE_DIR}/cmake/CheckZevoFolderOrder.cmake
    COMMENT "Checking the order of the ${layer} layer's folders"
    VERBATIM)
  add_custom_target(${layer}_folder_order DEPENDS ${stamp})
  add_dependencies(${layer} ${layer}_folder_order)
endfunction()

# The check itself, tested on small trees of its own (cmake/TestZevoFolderOrder.cmake).
function(zevo_add_folder_order_tests)
  foreach(case DownAndWithin Up AngledUp AngledSpacedAcross Across Outside DsiDown DsiUp DsiAngledUp)
    add_test(NAME ZevoFolderOrder.${case}
      COMMAND ${CMAKE_COMMAND} -DCASE=${case} -DWORK=${CMAKE_BINARY_DIR}/zevo-folder-order-cases
              -P ${CMAKE_SOURCE_DIR}/cmake/TestZevoFolderOrder.cmake)
    set_tests_properties(ZevoFolderOrder.${case} PROPERTIES LABELS "unit;layers" TIMEOUT 60)
  endforeach()
endfunction()
