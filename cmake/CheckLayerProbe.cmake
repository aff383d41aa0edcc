# Compiles one layer probe (cmake/LayerProbes.cmake) and judges the outcome:
#   cmake -DCOMPILER=... -DFLAGS_FILE=... -DSOURCE=... -DHEADER=... -DHEADER_FILE=...
#         -DVERDICT=sees|cannot_see -P
# A probe that cannot see its header passes only when the compile failed because the compiler did not
# find that header (g++: "<header>: No such file or directory", clang: "'<header>' file not found"),
# not for any other error.
if(NOT EXISTS "${HEADER_FILE}")
  message(FATAL_ERROR "${HEADER_FILE} is gone: probe another header of its layer in cmake/LayerProbes.cmake")
endif()
execute_process(COMMAND "${COMPILER}" "@${FLAGS_FILE}" -fsyntax-only "${SOURCE}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" quoted "${HEADER}")
if(VERDICT STREQUAL "sees")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${HEADER} should compile here and did not:\n${output}")
  endif()
elseif(status EQUAL 0)
  message(FATAL_ERROR "${HEADER} is visible where it must not be: the include climbs a layer")
elseif(NOT output MATCHES "${quoted}: No such file or directory|'${quoted}' file not found")
  message(FATAL_ERROR "the probe of ${HEADER} failed, but not for a header not found:\n${output}")
endif()
