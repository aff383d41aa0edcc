/*
 * Tests a 16-bit cell against a fixed number, by equality or, for the scope column, as a lower
 * bound. The filter owns the cell that GetSqlData exposes; the metadata source writes to it, and
 * Filter then reads it.
 */
#include "dsi/Catalog/SmallIntMetadataFilter.h"

#include "dsi/Catalog/DSIMetadataRestrictionGenerator.h"
#include "support/AutoPtr.h"
#include "support/ILogger.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <cstring>
#include <string>

namespace Korva
{
namespace DSI
{
using namespace Support;

SmallIntMetadataFilter::SmallIntMetadataFilter(DSIOutputMetadataColumnTag in_tag, korva_int16 in_value)
    : DSIMetadataFilter(in_tag), m_value(in_value), m_sqlData(nullptr), m_metadata(nullptr)
{
    // Both objects stay in AutoPtrs until the second one exists, so a throw while creating the
    // cell still frees the metadata.
    AutoPtr<SqlTypeMetadata> metadata(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(5, false,
                                                                                        TDW_BUFFER_OWNED));
    AutoPtr<SqlData> data = SingletonWrapperT<SqlDataFactory>::s_instance->CreateNewSqlData(metadata.Get());
    m_metadata = metadata.Detach();
    m_sqlData = data.Detach();
}

SmallIntMetadataFilter::~SmallIntMetadataFilter()
{
    // The cell was created from the metadata, so it is deleted first.
    delete m_sqlData;
    delete m_metadata;
}

bool SmallIntMetadataFilter::Filter() const
{
    if (DSI_SCOPE_COLUMN_TAG == GetTag())
    {
        // A scope row with a NULL cell passes before the buffer is looked at.
        if (m_sqlData->IsNull())
        {
            return true;
        }
    }
    korva_int16 cell = 0;
    // Copying the bytes avoids any alignment demand on the buffer.
    std::memcpy(&cell, m_sqlData->GetBuffer(), sizeof(cell));
    // A requested scope of 1 accepts cells 1 and 2 and rejects 0; for any other tag, a value of 1
    // accepts only 1.
    return (DSI_SCOPE_COLUMN_TAG == GetTag()) ? (cell >= m_value) : (cell == m_value);
}

void SmallIntMetadataFilter::LogFilter(ILogger* in_log) const
{
    if (in_log->GetLogLevel() > LOG_DEBUG)
    {
        in_log->LogFunctionEntrance("Korva::DSI", "SmallIntMetadataFilter", "LogFilter");
    }
    std::string text = "Filter value is " + NumberConverter::ConvertInt16ToString(m_value);
    in_log->LogTrace("Korva::DSI", "SmallIntMetadataFilter", "LogFilter", "%s", text.c_str());
}

void SmallIntMetadataFilter::Accept(DSIMetadataRestrictionGenerator& io_generator) const
{
    io_generator.Visit(this);
}
} // namespace DSI
} // namespace Korva
