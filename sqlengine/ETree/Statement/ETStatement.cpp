#include "sqlengine/ETree/Statement/ETStatement.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_STATEMENT_SOURCE = "ETree/Statement/ETStatement";
}

ETStatement::~ETStatement() {}

korva_uint32 ETStatement::GetChildCount() const
{
    return 1;
}

ETProcedureCall* ETStatement::GetAsProcedureCall()
{
    PSThrow::InvalidOperation("GetAsProcedureCall", ET_STATEMENT_SOURCE, __LINE__);
}

ETQuery* ETStatement::GetAsQuery()
{
    PSThrow::InvalidOperation("GetAsQuery", ET_STATEMENT_SOURCE, __LINE__);
}

ETRowCountStatement* ETStatement::GetAsRowCountStatement()
{
    PSThrow::InvalidOperation("GetAsRowCountStatement", ET_STATEMENT_SOURCE, __LINE__);
}

ETRowCountStatement::~ETRowCountStatement() {}

ETRowCountStatement* ETRowCountStatement::GetAsRowCountStatement()
{
    return this;
}

} // namespace SQLEngine
} // namespace Korva
