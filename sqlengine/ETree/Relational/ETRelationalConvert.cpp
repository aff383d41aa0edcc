/*
 * Puts a per-column conversion between the operand and the reader, while cursor calls go straight
 * to the operand. RetrieveData reads a converted column into a private source request, then
 * converts that value into the caller's request; a column with a null source request skips both
 * steps. The source requests and converters are parallel vectors indexed by operand column, and
 * both are reused from row to row.
 */
#include "sqlengine/ETree/Relational/ETRelationalConvert.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
ETRelationalConvert::ETRelationalConvert(const std::vector<Support::SqlTypeMetadata*>& in_types,
                                         Support::AutoPtr<ETRelationalExpr> in_operand,
                                         Support::IWarningListener* in_listener)
    : ETUnaryRelationalExpr(in_operand), m_listener(in_listener)
{
    InitVectors(in_types);
}

ETRelationalConvert::~ETRelationalConvert() {}

void ETRelationalConvert::InitVectors(const std::vector<Support::SqlTypeMetadata*>& in_types)
{
    // Both vectors grow by one entry per column, null types included, so one index serves both.
    // With types {null, T}, column 0 passes through and column 1 is converted.
    for (Support::SqlTypeMetadata* type : in_types)
    {
        std::unique_ptr<ETDataRequest> request;
        if (nullptr != type)
        {
            request.reset(new ETDataRequest(type, false));
            request->SetMaxSize(-1);
        }
        m_sourceRequests.push_back(std::move(request));
        m_converters.emplace_back();
    }
}

void ETRelationalConvert::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitRelationalConvert(this);
}

ETNodeType ETRelationalConvert::GetNodeType() const
{
    return ET_NT_RELATIONAL_CONVERT;
}

Support::korva_wstring ETRelationalConvert::GetLogString() const
{
    return Support::korva_wstring("ETRelationalConvert");
}

void ETRelationalConvert::Close()
{
    m_operand->Close();
}

bool ETRelationalConvert::IsOpen() const
{
    return m_operand->IsOpen();
}

void ETRelationalConvert::Reset()
{
    m_operand->Reset();
}

void ETRelationalConvert::Open(DSI::DSICursorType in_cursorType)
{
    m_operand->Open(in_cursorType);
}

korva_uint16 ETRelationalConvert::GetColumnCount() const
{
    return static_cast<korva_uint16>(m_sourceRequests.size());
}

korva_int32 ETRelationalConvert::GetRowCount()
{
    return m_operand->GetRowCount();
}

bool ETRelationalConvert::IsOffsetSupported()
{
    return m_operand->IsOffsetSupported();
}

bool ETRelationalConvert::DoMove(const ETMoveRequest& in_request)
{
    return m_operand->Move(in_request);
}

bool ETRelationalConvert::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    // Valid columns run from 0 to size - 1: with three columns, index 3 is refused.
    if (in_column >= m_sourceRequests.size())
    {
        PSThrow::InvalidArgument("ETree/ETRelationalConvert", __LINE__);
    }
    ETDataRequest* source = m_sourceRequests[in_column].get();
    if (nullptr == source)
    {
        return m_operand->RetrieveData(in_column, io_request);
    }
    Support::SqlData* sourceData = source->GetSqlData();
    // The same source value served the previous row, so its null flag and length are cleared
    // before the operand writes into it.
    sourceData->SetNull(false);
    sourceData->SetLength(0);
    // The caller's offset and size limit replace those of the last read, so a value fetched in
    // pieces advances in the operand too.
    source->SetOffset(io_request.GetOffset());
    source->SetMaxSize(io_request.GetMaxSize());
    // A DEFAULT flag left from an earlier row would make the test below skip the conversion of
    // this one.
    source->SetDefault(false);
    const bool hasMore = m_operand->RetrieveData(in_column, *source);
    if (source->IsDefault())
    {
        // DEFAULT of a VALUES row has no value to convert: the writer takes the column's default.
        io_request.SetDefault(true);
        return false;
    }
    std::unique_ptr<Support::ISqlToSqlConverter>& converter = m_converters[in_column];
    // The converter is chosen from the source and target data of the column's first converted
    // value and kept for later rows. It cannot be built in the constructor, where the target type
    // is not yet known.
    if (!converter)
    {
        converter.reset(Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance
                            ->CreateNewSqlToSqlConverter(*sourceData, *io_request.GetSqlData(), m_listener)
                            .Detach());
    }
    Support::AutoPtr<Support::ConversionResult> result(
        converter->Convert(*sourceData, *io_request.GetSqlData()));
    // A null result means the conversion has nothing to report.
    if (!result.IsNull())
    {
        Support::ConversionUtilities::CheckConversionResultUnsafe(m_listener, result.Get());
    }
    // Whether more remains is the operand's answer about the source value, not something worked
    // out from the converted piece.
    return hasMore;
}
} // namespace SQLEngine
} // namespace Korva
