# One static library per layer, with the layer's heavy headers (PCH) precompiled. Sources are found
# by folder so that adding a class needs no edit here; a layer that has no sources yet still exists
# as a target.
#
# A layer sees its own headers and those of the layers it links, never those of a layer above it:
# no include root spans the tree. Each layer has include roots of its own in the build folder, with a
# symbolic link per source folder, named as includes spell it:
#   layer-include/<layer>          the folders it exports (support/, dsi/, odbc/,
#                                  SQLEngine/ for Include/SQLEngine, zevo/), PUBLIC: the layers
#                                  above see it through the link graph, the layers below never do;
#   layer-include/<layer>-private  the folders only its own sources include (the engine's
#                                  sqlengine/), PRIVATE.
# Links rather than copies: headers are edited in place, and the compiler, ninja's recorded
# dependencies and ccache read them through the links (a tool comparing header paths with source
# paths resolves them first).
#
#   zevo_add_layer(<name> DIRS <folders> [EXPORTS <folders>] [LIBS <libraries>] [PCH <headers>])
# DIRS are searched for sources; EXPORTS (by default DIRS) are the folders the layers above may
# include from; a folder of DIRS that is not exported is the layer's own.
set(ZEVO_LAYER_INCLUDE_DIR ${CMAKE_BINARY_DIR}/layer-include)
set_property(GLOBAL PROPERTY ZEVO_LAYERS "")

# A root holding exactly one link per folder; links left from an earlier configuration go, and so
# does a root left with none.
function(zevo_layer_include_root root)
  file(MAKE_DIRECTORY ${root})
  set(wanted)
  foreach(folder IN LISTS ARGN)
    get_filename_component(link_name ${folder} NAME)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${link_name} SYMBOLIC)
    list(APPEND wanted ${root}/${link_name})
  endforeach()
  file(GLOB present LIST_DIRECTORIES true ${root}/*)
  foreach(entry IN LISTS present)
    if(NOT entry IN_LIST wanted)
      file(REMOVE ${entry})
    endif()
  endforeach()
  if(NOT wanted)
    file(REMOVE_RECURSE ${root})
  endif()
endfunction()

function(zevo_add_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXPORTS;LIBS;PCH" ${ARGN})
  if(NOT DEFINED L_EXPORTS)
    set(L_EXPORTS ${L_DIRS})
  endif()
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(placeholder ${CMAKE_BINARY_DIR}/layer_${name}_empty.cpp)
    zevo_write_if_changed(${placeholder} "")
    set(sources ${placeholder})
  endif()
  add_library(${name} STATIC ${sources})
  set(own ${L_DIRS})
  list(REMOVE_ITEM own ${L_EXPORTS})
  zevo_layer_include_root(${ZEVO_LAYER_INCLUDE_DIR}/${name} ${L_EXPORTS})
  target_include_directories(${name} PUBLIC ${ZEVO_LAYER_INCLUDE_DIR}/${name})
  zevo_layer_include_root(${ZEVO_LAYER_INCLUDE_DIR}/${name}-private ${own})
  if(own)
    target_include_directories(${name} PRIVATE ${ZEVO_LAYER_INCLUDE_DIR}/${name}-private)
  endif()
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  target_compile_options(${name} PRIVATE ${ZEVO_FUZZ_COVERAGE})
  zevo_precompile(${name} ${L_PCH})
  set_property(GLOBAL APPEND PROPERTY ZEVO_LAYERS ${name})
  if(own)
    zevo_check_exported_headers(${name} ${L_EXPORTS})
  endif()
endfunction()

# A layer that keeps folders to itself exports headers that include only exported headers: its own
# exported ones and those of the layers it links. The build compiles one unit holding every header of
# the exported folders with what the layers above see of the layer (its exported roots and those of
# the layers it links, never the roots it keeps), so a header that includes one of the layer's own
# headers stops the build with that header not found. The layer's own sources would find it (they
# see their layer's roots), and a layer above only where it includes that header, so neither would.
# The target <layer>_exported_headers is built with everything and before the driver library.
function(zevo_check_exported_headers layer)
  set(text "// Every header ${layer} exports, seen as the layers above see them (cmake/Layers.cmake).\n")
  foreach(folder IN LISTS ARGN)
    get_filename_component(link_name ${folder} NAME)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${folder}
         ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(SORT headers)
    foreach(header IN LISTS headers)
      string(APPEND text "#include \"${link_name}/${header}\"\n")
    endforeach()
  endforeach()
  set(source ${CMAKE_BINARY_DIR}/layer_${layer}_exported_headers.cpp)
  zevo_write_if_changed(${source} "${text}")
  add_library(${layer}_exported_headers OBJECT ${source})
  target_link_libraries(${layer}_exported_headers PRIVATE ${layer})
  set_target_properties(${layer}_exported_headers PROPERTIES DISABLE_PRECOMPILE_HEADERS ON UNITY_BUILD OFF)
  set_property(GLOBAL APPEND PROPERTY ZEVO_EXPORTED_HEADER_CHECKS ${layer}_exported_headers)
endfunction()

# Tests, benchmarks, fuzz harnesses and the test stores are not layers: they test any layer's
# insides, so the folders building them see the whole tree, as includes spell it.
macro(zevo_see_whole_tree)
  include_directories(${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Include)
endmacro()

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

# The layer graph as the targets hold it, for scripts/layers: per layer what it links, the include
# roots it exports and those it keeps; and what the driver library links. Written when the
# configuration is complete (after the last link or include directory is added to a layer).
function(zevo_describe_layers file)
  set(text "")
  get_property(layers GLOBAL PROPERTY ZEVO_LAYERS)
  foreach(layer IN LISTS layers ITEMS zevoodbc)
    get_target_property(links ${layer} LINK_LIBRARIES)
    get_target_property(exports ${layer} INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(all ${layer} INCLUDE_DIRECTORIES)
    foreach(list links exports all)
      if(NOT ${list})
        set(${list} "")
      endif()
    endforeach()
    set(own ${all})
    if(exports)
      list(REMOVE_ITEM own ${exports})
    endif()
    if(layer IN_LIST layers)
      set(kind layer)
    else()
      set(kind driver)
    endif()
    string(APPEND text "${kind}\t${layer}\tlinks\t${links}\n" "${kind}\t${layer}\texports\t${exports}\n"
                       "${kind}\t${layer}\town\t${own}\n")
  endforeach()
  zevo_write_if_changed(${file} "${text}")
endfunction()
