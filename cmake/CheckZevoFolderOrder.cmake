# Checks that every include between a layer's folders (the Zevo layer's by default) keeps its order
# in cmake/ZevoFolderOrder.cmake:
#   cmake -DROOT=<source root> [-DLAYER=zevo|dsi] [-DSTAMP=<file touched when the order holds>]
#         -P CheckZevoFolderOrder.cmake
# It reads the includes spelt from the root, in quotes ("zevo/<folder>/...", the only spelling the
# tree allows: scripts/check-includes refuses any "." or ".." step and angle brackets) or in angle
# brackets (<zevo/<folder>/...>, which compiles as well); a source in no folder of the order fails
# too, so that a new folder gets its line.
include(${CMAKE_CURRENT_LIST_DIR}/ZevoFolderOrder.cmake)
if(NOT DEFINED LAYER)
  set(LAYER zevo)
endif()

set(folders "")
set(level 0)
foreach(line IN LISTS ZEVO_FOLDER_ORDER_${LAYER})
  string(REPLACE " " ";" line_folders "${line}")
  foreach(folder IN LISTS line_folders)
    list(APPEND folders ${folder})
    set(level_of_${folder} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()
# Longest first, so that a folder with a line of its own wins over the one holding it.
list(SORT folders COMPARE STRING ORDER DESCENDING)

# The folder of the order holding a path under the layer's folder, in out_var; empty when none does.
function(zevo_folder_of path out_var)
  foreach(folder IN LISTS folders)
    string(LENGTH "${LAYER}/${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${LAYER}/${folder}/")
      set(${out_var} ${folder} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_var} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${LAYER}/*.h ${ROOT}/${LAYER}/*.cpp ${ROOT}/${LAYER}/*.c)
list(SORT sources)
set(faults "")
foreach(source IN LISTS sources)
  zevo_folder_of(${source} from)
  if(from STREQUAL "")
    string(APPEND faults "\n  ${source} is in no folder of the order")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${LAYER}/")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" header "${include}")
    zevo_folder_of(${header} to)
    if(to STREQUAL "" OR to STREQUAL from)
      continue()
    endif()
    if(NOT level_of_${to} LESS level_of_${from})
      if(level_of_${to} EQUAL level_of_${from})
        set(why "${from} and ${to} share a line")
      else()
        set(why "${to} is above ${from}")
      endif()
      string(APPEND faults "\n  ${source} includes ${header}: ${why}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "The ${LAYER} layer's folders include against their order (cmake/ZevoFolderOrder.cmake):${faults}\n"
                      "Move what both need into a lower folder, or pass it in from above.")
endif()
if(DEFINED STAMP)
  file(TOUCH ${STAMP})
endif()
