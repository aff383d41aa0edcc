# Run when installing: writes the sample files that name installed paths for CMAKE_INSTALL_PREFIX
# and installs them (with ZEVO_INSTALL_ETC, only the unixODBC driver-wide file, into /etc).
set(share "${CMAKE_INSTALL_PREFIX}/share/zevoodbc")
set(DRIVER_PATH "${CMAKE_INSTALL_PREFIX}/lib/libzevoodbc.so")
set(MESSAGES_DIR "${share}/messages")
set(config "${ZEVO_SOURCE_DIR}/resources/config")

# Each driver manager's installer library and wide-character encoding.
set(unixodbc_name unixODBC)
set(unixodbc_lib libodbcinst.so.2)
set(unixodbc_encoding UTF-16)
set(iodbc_name iODBC)
set(iodbc_lib libiodbcinst.so.2)
set(iodbc_encoding UTF-32)
foreach(manager unixodbc iodbc)
  set(DM_NAME ${${manager}_name})
  set(ODBCINST_LIB ${${manager}_lib})
  set(DM_ENCODING ${${manager}_encoding})
  configure_file(${config}/korva.zevoodbc.ini.in ${ZEVO_SAMPLES_DIR}/${manager}/korva.zevoodbc.ini @ONLY)
endforeach()

if(ZEVO_INSTALL_ETC)
  file(INSTALL ${ZEVO_SAMPLES_DIR}/unixodbc/korva.zevoodbc.ini DESTINATION /etc)
  return()
endif()
configure_file(${config}/odbcinst.ini.in ${ZEVO_SAMPLES_DIR}/odbcinst.ini @ONLY)
file(INSTALL ${ZEVO_SAMPLES_DIR}/odbcinst.ini DESTINATION ${share})
file(INSTALL ${ZEVO_SAMPLES_DIR}/unixodbc ${ZEVO_SAMPLES_DIR}/iodbc DESTINATION ${share})
