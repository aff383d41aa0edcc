// Handle values: one namespace for every kind, fresh values from 1, freed values reissued
// oldest first, exhaustion, and map look-ups that never return a removed handle.
#include "odbc/HandleGenerator.h"
#include "odbc/ConnectionHandleMap.h"
#include "odbc/EnvironmentHandleMap.h"
#include "odbc/StatementHandleMap.h"
#include "support/ErrorException.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Korva::ODBC;

namespace Korva
{
namespace ODBC
{
// Only their addresses matter to the maps.
class Environment
{
};
class Connection
{
};
class Statement
{
};
} // namespace ODBC
} // namespace Korva

namespace
{
// A handle here is a plain number in pointer form, so the tests compare it as an integer and never
// dereference it.
std::uintptr_t Value(void* in_handle)
{
    return reinterpret_cast<std::uintptr_t>(in_handle);
}

void* Handle(std::uintptr_t in_value)
{
    return reinterpret_cast<void*>(in_value);
}

// One generator serves all three maps, which is what makes the numbers run on across kinds. It has
// to stay declared above the maps: members are built in declaration order, and each map is given
// its address.
class HandleMapTest : public ::testing::Test
{
protected:
    HandleGenerator m_generator;
    EnvironmentHandleMap m_environments{&m_generator};
    ConnectionHandleMap m_connections{&m_generator};
    StatementHandleMap m_statements{&m_generator};
    Environment m_environment;
    Connection m_connection;
    Statement m_statement;
};
} // namespace

TEST_F(HandleMapTest, AllKindsShareOneSequenceFromOne)
{
    EXPECT_EQ(1u, Value(m_environments.AddEnvironment(&m_environment)));
    EXPECT_EQ(2u, Value(m_connections.AddConnection(&m_connection)));
    // A statement's handle is made in two steps, value first and object later. Between them the
    // value 3 is already taken, but a look-up gives null.
    void* statementHandle = m_statements.GenerateStatementHandle();
    EXPECT_EQ(3u, Value(statementHandle));
    // Generated but not registered yet: not found.
    EXPECT_EQ(nullptr, m_statements.MapStatementHandle(statementHandle));
    m_statements.AddStatement(statementHandle, &m_statement);
    EXPECT_EQ(&m_statement, m_statements.MapStatementHandle(statementHandle));
    EXPECT_EQ(&m_environment, m_environments.MapEnvironmentHandle(Handle(1)));
    EXPECT_EQ(&m_connection, m_connections.MapConnectionHandle(Handle(2)));
}

TEST_F(HandleMapTest, ForeignUnknownAndNullHandlesAreNotFound)
{
    void* environmentHandle = m_environments.AddEnvironment(&m_environment);
    // The value 1 is in use, but as an environment. Sharing one number sequence doesn't make a
    // handle of one kind valid in another kind's map.
    EXPECT_EQ(nullptr, m_connections.MapConnectionHandle(environmentHandle));
    EXPECT_EQ(nullptr, m_environments.MapEnvironmentHandle(nullptr));
    EXPECT_EQ(nullptr, m_environments.MapEnvironmentHandle(Handle(99)));
}

TEST_F(HandleMapTest, RemovedHandleIsGoneEvenWhenItWasCached)
{
    void* handle = m_connections.AddConnection(&m_connection);
    // This look-up must come before the removal, so that anything the map remembers from a
    // successful look-up would be there to give a stale answer afterwards.
    ASSERT_EQ(&m_connection, m_connections.MapConnectionHandle(handle));
    m_connections.RemoveConnection(handle);
    EXPECT_EQ(nullptr, m_connections.MapConnectionHandle(handle));
}

TEST_F(HandleMapTest, FreedValuesComeBackOldestFirstBeforeFreshOnes)
{
    Connection second;
    Connection third;
    // The environment takes 1, so the two connections get 2 and 3.
    m_environments.AddEnvironment(&m_environment);
    void* two = m_connections.AddConnection(&second);
    void* three = m_connections.AddConnection(&third);
    m_connections.RemoveConnection(two);
    m_connections.RemoveConnection(three);
    // 2 was freed before 3 and comes back first; reuse in last-freed order would give 3 here. With
    // both reissued, the third call has to go on to the fresh value 4.
    EXPECT_EQ(2u, Value(m_connections.AddConnection(&second)));
    EXPECT_EQ(3u, Value(m_connections.AddConnection(&third)));
    EXPECT_EQ(4u, Value(m_connections.AddConnection(&m_connection)));
}

TEST_F(HandleMapTest, RemovingAnUnregisteredHandleFreesNothing)
{
    // 7 was never handed out. Had the removal queued it as a freed value, the next line would get
    // 7 instead of 1.
    m_connections.RemoveConnection(Handle(7));
    EXPECT_EQ(1u, Value(m_connections.AddConnection(&m_connection)));
}

TEST(HandleGeneratorTest, ExhaustionRaisesTooManyHandlesUntilAValueIsFreed)
{
    // Starting at the largest 32-bit value uses up the sequence with one call, instead of four
    // billion.
    HandleGenerator generator(0xFFFFFFFFu);
    void* last = generator.GenerateHandle();
    EXPECT_EQ(0xFFFFFFFFu, Value(last));
    try
    {
        generator.GenerateHandle();
        ADD_FAILURE() << "no TooManyHandles";
    }
    catch (const Korva::Support::ErrorException& e)
    {
        EXPECT_EQ(Korva::Support::DIAG_HY014, e.GetStateKey());
        EXPECT_EQ("TooManyHandles", e.GetMessageKeyOrText().GetAsUTF8());
    }
    generator.RemoveHandle(last);
    // The failed call must leave the generator usable: the one freed value is reissued, and the
    // call after that fails again.
    EXPECT_EQ(last, generator.GenerateHandle());
    EXPECT_THROW(generator.GenerateHandle(), Korva::Support::ErrorException);
}
