// What the scripted test data store does, set by each test before the driver starts.
#ifndef ZEVO_TESTS_TESTSTORE_TESTSTORESCRIPT_H
#define ZEVO_TESTS_TESTSTORE_TESTSTORESCRIPT_H

#include <cstdint>
#include <vector>

namespace Korva
{
namespace TestStore
{
// One event the driver reported to the store's event hook.
struct RecordedEvent
{
    int m_code;
    std::uintptr_t m_value;
};

// Plain knobs and counters; the store reads them when the driver asks it for something.
struct TestStoreScript
{
    // The factory throws this many times before it makes a driver.
    int m_factoryFailures = 0;

    // The driver's utility factory throws this many times (the driver exists by then).
    int m_utilityFactoryFailures = 0;

    // Driver property 20 (integrated security) is 1 instead of 0.
    bool m_integratedSecurity = false;

    // The driver hands the ODBC layer an event hook that records every event.
    bool m_recordEvents = false;
    std::vector<RecordedEvent> m_events;

    // The environment property key whose SetProperty refuses with "DSIEnvPropNotFound" (HY092);
    // -1 for none.
    int m_refusedEnvironmentProperty = -1;

    // Counters of the objects the store made and deleted.
    int m_driversMade = 0;
    int m_driversDeleted = 0;
    int m_environmentsMade = 0;
    int m_environmentsDeleted = 0;
    int m_connectionsMade = 0;
    int m_connectionsDeleted = 0;
    int m_factoryCalls = 0;

    // Everything back to its initial value.
    void Reset() { *this = TestStoreScript(); }
};

// The process-wide script.
TestStoreScript& GetScript();
} // namespace TestStore
} // namespace Korva

// The same script, for a test that loads the test driver library with dlopen.
extern "C" Korva::TestStore::TestStoreScript* KorvaTestStoreScript();

#endif
