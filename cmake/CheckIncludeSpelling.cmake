# Runs scripts/check-includes over one file per include spelling and checks its verdict on each:
#   cmake -DSCRIPT=<scripts/check-includes> -DWORK=<scratch folder> -P
# Every spelling with a "." or ".." step must fail, whatever its quotes or spacing, and so must a
# header of the tree in angle brackets; one spelt from a root in quotes, by a generated header's
# name or of a system header must pass.
cmake_minimum_required(VERSION 3.25)
set(climbing
  [=[#include "../odbc/ODBCExports.h"]=]
  [=[#include "./../odbc/ODBCExports.h"]=]
  [=[#include "././../odbc/ODBCExports.h"]=]
  [=[#include "./ODBCExports.h"]=]
  [=[#include "dsi/../odbc/ODBCExports.h"]=]
  [=[#include "support/./../sqlengine/Execution/ETMergeSort.h"]=]
  [=[#include "SQLEngine/.."]=]
  [=[#include <../odbc/ODBCExports.h>]=]
  [=[#include"../odbc/ODBCExports.h"]=]
  [=[  #  include   "./../odbc/ODBCExports.h"]=]
  "\t#include\t\"../odbc/ODBCExports.h\"")
set(angled
  [=[#include <zevo/Core/DravoDriver.h>]=]
  [=[#include<dsi/Handles/DSIDriver.h>]=]
  [=[  #  include   <support/ErrorException.h>]=]
  "\t#include\t<sqlengine/Execution/ETMergeSort.h>"
  [=[#include <SQLEngine/AETree/AENode.h>]=]
  [=[#include <odbc/ODBCExports.h>]=]
  [=[#include <tests/zevo/ZevoTestEnvironment.h>]=])
set(from_a_root
  [=[#include "sqlengine/Execution/ETMergeSort.h"]=]
  [=[#include "SQLEngine/AETree/AENode.h"]=]
  [=[#include "PSSqlGrammar.h"]=]
  [=[#include <sql.h>]=]
  [=[#include <thrift/transport/TTransport.h>]=]
  [=[#include "dsi/DSI.Types..h"]=]
  [=[// #include "../odbc/ODBCExports.h"]=])
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures "")
set(index 0)
foreach(kind IN ITEMS climbing angled from_a_root)
  foreach(line IN LISTS ${kind})
    math(EXPR index "${index} + 1")
    set(file ${WORK}/case${index}.cpp)
    file(WRITE ${file} "// case ${index}\n${line}\nint main() { return 0; }\n")
    execute_process(COMMAND bash ${SCRIPT} ${file} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(kind STREQUAL "climbing" AND status EQUAL 0)
      string(APPEND failures "  passed, but climbs: ${line}\n")
    elseif(kind STREQUAL "angled" AND status EQUAL 0)
      string(APPEND failures "  passed, but names a header of the tree in angle brackets: ${line}\n")
    elseif(kind STREQUAL "from_a_root" AND NOT status EQUAL 0)
      string(APPEND failures "  failed, but is spelt from a root: ${line}\n")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "scripts/check-includes judged wrongly:\n${failures}")
endif()
