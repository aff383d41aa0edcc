// A statement chain with a full default connection, cell helpers and a scripted catalog row
// source, for the tests of the engine's data engine and catalog sources.
#ifndef KORVA_TESTS_SQLENGINE_ENGINETESTDOUBLES_H
#define KORVA_TESTS_SQLENGINE_ENGINETESTDOUBLES_H

#include "dsi/Catalog/DSIMetadataSource.h"
#include "support/Platform.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/WideStringConverter.h"

#include "tests/dsi/CatalogDoubles.h"
#include "tests/dsi/DSIBaseDoubles.h"
#include "tests/support/TypeSingletons.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Korva
{
namespace EngineTest
{
// The typed-data singletons and a published platform, as driver start-up leaves them.
class TypedDataWorld
{
public:
    // Each piece is installed only where none is present, so a second object created while the
    // first lives adds nothing of its own. The data factory stays installed after destruction;
    // only the platform is withdrawn.
    TypedDataWorld()
    {
        InstallTypeSingletons();
        if (nullptr == Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance)
        {
            Support::SingletonWrapperT<Support::SqlDataFactory>::SetInstance(new Support::SqlDataFactory());
        }
        if (nullptr == Support::Platform::s_platform)
        {
            m_platform.reset(new Support::Platform(false));
            Support::Platform::s_platform = m_platform.get();
        }
    }
    ~TypedDataWorld()
    {
        // True for the object that published the platform; one that found another platform holds
        // null here and leaves that one alone. The pointer is cleared before m_platform deletes
        // the object, so it is not left dangling.
        if (Support::Platform::s_platform == m_platform.get())
        {
            Support::Platform::s_platform = nullptr;
        }
    }

private:
    std::unique_ptr<Support::Platform> m_platform;
};

// Driver, environment, a connection with every default property, and a statement.
struct Chain
{
    // Each later member takes the address of the one before it, starting from the driver, so the
    // declaration order must stay. The settings are constructed first and destroyed last.
    DSITest::FreshSettings m_settings;
    DSITest::CatalogDriver m_driver;
    DSITest::CatalogEnvironment m_environment{&m_driver};
    DSITest::TestConnection m_connection{true, &m_environment};
    DSITest::CatalogStatement m_statement{&m_connection};
};

inline void WriteText(Support::SqlData* io_data, const std::string& in_text)
{
    Support::WideStringConverter converter;
    Support::korva_wstring text(in_text);
    Support::EncodingType encoding = io_data->GetMetadata()->GetEncoding();
    // The length is measured in the cell's own encoding, not taken from in_text: the letters "abc"
    // take 3 bytes in UTF-8 but 6 in UTF-16.
    korva_int32 length = converter.GetLengthAsEncoding(text, encoding);
    io_data->SetLength(static_cast<korva_uint32>(length));
    // Empty text skips the conversion and leaves a cell of length 0 that is not NULL, so the two
    // stay distinct.
    if (length > 0)
    {
        bool truncated = false;
        converter.ConvertFromWString(text, io_data->GetBuffer(), length, encoding, truncated);
    }
    io_data->SetNull(false);
}

inline std::string ReadText(Support::SqlData* in_data)
{
    // A NULL cell gives this marker instead of an empty string, so a test can tell the two apart.
    if (in_data->IsNull())
    {
        return "<null>";
    }
    Support::WideStringConverter converter;
    Support::korva_wstring text;
    converter.ConvertToWString(in_data->GetBuffer(), static_cast<korva_int32>(in_data->GetLength()),
                               in_data->GetMetadata()->GetEncoding(), text);
    return text.GetAsUTF8();
}

// A cell as text: strings as they are, SMALLINT and INTEGER cells as decimal numbers.
inline std::string ReadCell(Support::SqlData* in_data)
{
    if (in_data->IsNull())
    {
        return "<null>";
    }
    // The two integer types are copied out at their own width, 2 bytes for SMALLINT and 4 for
    // INTEGER. All other types are decoded as text, so a cell of another numeric type does not
    // come out as a number.
    switch (in_data->GetMetadata()->GetSqlType())
    {
    case 5:
    {
        korva_int16 value = 0;
        std::memcpy(&value, in_data->GetBuffer(), sizeof(value));
        return std::to_string(value);
    }
    case 4:
    {
        korva_int32 value = 0;
        std::memcpy(&value, in_data->GetBuffer(), sizeof(value));
        return std::to_string(value);
    }
    default:
        return ReadText(in_data);
    }
}

typedef std::variant<std::string, korva_int16> Value;
typedef std::map<DSI::DSIOutputMetadataColumnTag, Value> Row;

// Serves scripted rows; a tag missing from a row is NULL.
class ScriptedSource : public DSI::DSIMetadataSource
{
public:
    explicit ScriptedSource(std::vector<Row> in_rows)
        : DSIMetadataSource(DSI::DSIMetadataRestrictions()), m_rows(std::move(in_rows))
    {
    }

    void CloseCursor() override {}
    bool GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32,
                     korva_int32) override
    {
        // Move must have succeeded first. At the starting position of -1 the cast gives a huge
        // index, and at() throws, as it does past the last row.
        const Row& row = m_rows.at(static_cast<size_t>(m_position));
        auto found = row.find(in_tag);
        if (row.end() == found)
        {
            io_data->SetNull(true);
        }
        else if (const std::string* text = std::get_if<std::string>(&found->second))
        {
            WriteText(io_data, *text);
        }
        else
        {
            // The cell's buffer must have room for 2 bytes. The NULL flag is cleared as well,
            // because the same cell may have been set to NULL for an earlier row.
            korva_int16 value = std::get<korva_int16>(found->second);
            std::memcpy(io_data->GetBuffer(), &value, sizeof(value));
            io_data->SetNull(false);
        }
        // The offset and size arguments are ignored: the whole value is handed over in one call,
        // with nothing left to fetch.
        return false;
    }
    // Goes one row forward whatever direction and count are asked for. With two rows, three calls
    // reach positions 0, 1 and 2 and return true, true and false. CloseCursor does not rewind, so
    // a source serves its rows once.
    bool Move(DSI::DSIDirection, korva_int32) override
    {
        ++m_position;
        return m_position < static_cast<int>(m_rows.size());
    }

private:
    std::vector<Row> m_rows;
    int m_position = -1;
};
} // namespace EngineTest
} // namespace Korva

#endif
