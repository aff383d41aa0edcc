# Install rules: the driver library, its message files, the sample configuration files and the
# registration helper under the prefix (lib/, share/zevoodbc/). "cpack -G DEB" in the build folder
# builds a Debian package from the same rules.
set(ZEVO_SHARE_DIR share/zevoodbc)
install(TARGETS zevoodbc LIBRARY DESTINATION lib)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/messages/ DESTINATION ${ZEVO_SHARE_DIR}/messages)
install(FILES ${CMAKE_SOURCE_DIR}/resources/config/odbc.ini DESTINATION ${ZEVO_SHARE_DIR})
install(PROGRAMS ${CMAKE_SOURCE_DIR}/resources/config/register-driver DESTINATION ${ZEVO_SHARE_DIR})
# The samples that name installed paths are written when installing, for the prefix given then.
install(CODE "set(ZEVO_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")
set(ZEVO_SAMPLES_DIR \"${CMAKE_BINARY_DIR}/install-samples\")
include(\"${CMAKE_SOURCE_DIR}/cmake/InstallSamples.cmake\")")

# The Debian package: installed under /usr with the unixODBC driver-wide file in /etc, registered
# with odbcinst when installed and unregistered when removed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zevoodbc)
# All four numbers of the project version, which SQL_DRIVER_VER carries too.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ODBC 3.x driver for Apache Zevo")
set(CPACK_PACKAGE_CONTACT "zevoodbc developers")
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION database)
# The runtime libraries come from what the driver links, and libcurl, which the driver loads when the
# first temporary table needs it (the options it sets need 7.85); odbcinst registers it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "odbcinst, libodbcinst2, libcurl4 (>= 7.85.0)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "unixodbc, libsasl2-modules, libsasl2-modules-gssapi-mit")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_SOURCE_DIR}/cmake/debian/conffiles ${CMAKE_SOURCE_DIR}/cmake/debian/postinst
  ${CMAKE_SOURCE_DIR}/cmake/debian/prerm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package-etc.cmake CONTENT
  "set(ZEVO_SOURCE_DIR \"@CMAKE_SOURCE_DIR@\")
set(ZEVO_SAMPLES_DIR \"@CMAKE_BINARY_DIR@/package-samples\")
set(ZEVO_INSTALL_ETC ON)
include(\"@CMAKE_SOURCE_DIR@/cmake/InstallSamples.cmake\")
" @ONLY)
set(CPACK_INSTALL_SCRIPTS ${CMAKE_BINARY_DIR}/package-etc.cmake)
include(CPack)
