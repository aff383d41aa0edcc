# Sources compiled on their own instead of in a unity batch: their own static or anonymous-namespace
# names (helpers, fixtures, constants) or the ODBC headers' macros collide with a neighbour's in the
# same batch, or the batch's inlining makes g++ warn falsely (DSIExtDataEngineContext.cpp, and
# ETDropIndexStatement.cpp beside ETSetClause.cpp: a delete "with nonzero offset" in a shared
# pointer's destructor). When a new file breaks the unity build, add the file that brought the clash
# here, one path a line from the source root; no renaming needed. DravoFetchResultsReader.cpp is
# here for speed: in a batch g++ stops inlining the buffered transport's reads into the reply
# reader (a call per field; bench/fetch_instructions.sh counts them).
set(ZEVO_UNITY_SKIP
  odbc/LocalSecurityContext_Unix.cpp
  sqlengine/AETree/AESqlTypesLookupTable.cpp
  sqlengine/AETree/AEUtils.cpp
  sqlengine/DSIExtDataEngineContext.cpp
  sqlengine/ETree/Statement/ETDropIndexStatement.cpp
  support/ICUUtils.cpp
  support/TypedDataWrapper/Conversions/ApproxNumToWCharCvt.cpp
  support/TypedDataWrapper/Conversions/CharToTimestampCvt.cpp
  support/TypedDataWrapper/Conversions/SENExactNumToWCharCvt.cpp
  support/TypedDataWrapper/Conversions/SqlToSqlConverterTableBuilder.cpp
  support/TypedDataWrapper/SqlDataTypeUtilities.cpp
  support/TypedDataWrapper/SqlTypeMetadata.cpp
  support/TypedDataWrapper/SqlTypeMetadataFactory.cpp
  support/TypedDataWrapper/TDWTime.cpp
  support/TypedDataWrapper/TDWTimestamp.cpp
  support/WideStringConverter.cpp
  tests/integration/ClientsDriverManagerTest.cpp
  tests/integration/ConversionTableDriverManagerTest.cpp
  tests/integration/DriverExportsTest.cpp
  tests/integration/EngineRoadDifferentialDriverManagerTest.cpp
  tests/integration/SecureTransportDriverManagerTest.cpp
  tests/integration/TranslatedDifferentialDriverManagerTest.cpp
  tests/integration/TranslatedTypingDriverManagerTest.cpp
  tests/integration/ZevoEngineRoadAnswersDriverManagerTest.cpp
  tests/integration/ZevoConnectDriverManagerTest.cpp
  tests/integration/ZevoServerVersionDriverManagerTest.cpp
  tests/odbc/CInterfaceUtilitiesTest.cpp
  tests/odbc/ConnectionSettingsTest.cpp
  tests/odbc/DescriptorFieldsTest.cpp
  tests/odbc/EnvironmentTest.cpp
  tests/odbc/ImplParamDescriptorTest.cpp
  tests/odbc/ImplRowDescriptorTest.cpp
  tests/odbc/ODBCFunctionsHelperTest.cpp
  tests/odbc/QueryManagerTest.cpp
  tests/support/DatetimeTextCvtTest.cpp
  tests/support/NumberConverterIntegerTest.cpp
  tests/support/ODBCStringConverterTest.cpp
  tests/support/SqlDataTypeUtilitiesTest.cpp
  tests/support/SqlTypeMetadataFactoryTest.cpp
  tests/support/TDWExactNumericTypeTest.cpp
  tests/support/TDWGuidTest.cpp
  tests/support/TDWTimeTest.cpp
  tests/support/TDWTimestampTest.cpp
  tests/support/TDWYearMonthHourMinuteIntervalTest.cpp
  tests/support/TypeConverterTest.cpp
  tests/support/VariantTest.cpp
  zevo/ZevoClient/Rows/DravoFetchResultsReader.cpp
  zevo/ZevoClient/ThriftTransport/DravoTSSLSocketFactory.cpp
)
