#include "sqlengine/AEBuilder/Statement/AEStatementBuilderBase.h"

namespace Korva
{
namespace SQLEngine
{
AEStatementBuilderBase::AEStatementBuilderBase(DSIExtSqlDataEngine* in_dataEngine)
    : m_dataEngine(in_dataEngine)
{
    if (nullptr == in_dataEngine)
    {
        PSThrow::InvalidArgument("AEBuilder/Statement/AEStatementBuilderBase", __LINE__);
    }
}

} // namespace SQLEngine
} // namespace Korva
