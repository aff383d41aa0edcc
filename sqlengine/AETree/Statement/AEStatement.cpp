#include "SQLEngine/AETree/Statement/AEStatement.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/Statement/AEStatement";
}

AEAlterTable* AEStatement::GetAsAlterTable()
{
    PSThrow::InvalidOperation("GetAsAlterTable", SOURCE_PATH, __LINE__);
}

const AEAlterTable* AEStatement::GetAsAlterTable() const
{
    PSThrow::InvalidOperation("GetAsAlterTable", SOURCE_PATH, __LINE__);
}

AECreateIndex* AEStatement::GetAsCreateIndex()
{
    PSThrow::InvalidOperation("GetAsCreateIndex", SOURCE_PATH, __LINE__);
}

const AECreateIndex* AEStatement::GetAsCreateIndex() const
{
    PSThrow::InvalidOperation("GetAsCreateIndex", SOURCE_PATH, __LINE__);
}

AECreateTable* AEStatement::GetAsCreateTable()
{
    PSThrow::InvalidOperation("GetAsCreateTable", SOURCE_PATH, __LINE__);
}

const AECreateTable* AEStatement::GetAsCreateTable() const
{
    PSThrow::InvalidOperation("GetAsCreateTable", SOURCE_PATH, __LINE__);
}

AECreateView* AEStatement::GetAsCreateView()
{
    PSThrow::InvalidOperation("GetAsCreateView", SOURCE_PATH, __LINE__);
}

const AECreateView* AEStatement::GetAsCreateView() const
{
    PSThrow::InvalidOperation("GetAsCreateView", SOURCE_PATH, __LINE__);
}

AEDropIndex* AEStatement::GetAsDropIndex()
{
    PSThrow::InvalidOperation("GetAsDropIndex", SOURCE_PATH, __LINE__);
}

const AEDropIndex* AEStatement::GetAsDropIndex() const
{
    PSThrow::InvalidOperation("GetAsDropIndex", SOURCE_PATH, __LINE__);
}

AEDropTable* AEStatement::GetAsDropTable()
{
    PSThrow::InvalidOperation("GetAsDropTable", SOURCE_PATH, __LINE__);
}

const AEDropTable* AEStatement::GetAsDropTable() const
{
    PSThrow::InvalidOperation("GetAsDropTable", SOURCE_PATH, __LINE__);
}

AEDropView* AEStatement::GetAsDropView()
{
    PSThrow::InvalidOperation("GetAsDropView", SOURCE_PATH, __LINE__);
}

const AEDropView* AEStatement::GetAsDropView() const
{
    PSThrow::InvalidOperation("GetAsDropView", SOURCE_PATH, __LINE__);
}

AEGrant* AEStatement::GetAsGrant()
{
    PSThrow::InvalidOperation("GetAsGrant", SOURCE_PATH, __LINE__);
}

const AEGrant* AEStatement::GetAsGrant() const
{
    PSThrow::InvalidOperation("GetAsGrant", SOURCE_PATH, __LINE__);
}

AEInsert* AEStatement::GetAsInsert()
{
    PSThrow::InvalidOperation("GetAsInsert", SOURCE_PATH, __LINE__);
}

const AEInsert* AEStatement::GetAsInsert() const
{
    PSThrow::InvalidOperation("GetAsInsert", SOURCE_PATH, __LINE__);
}

AEInsertDefaults* AEStatement::GetAsInsertDefaults()
{
    PSThrow::InvalidOperation("GetAsInsertDefaults", SOURCE_PATH, __LINE__);
}

const AEInsertDefaults* AEStatement::GetAsInsertDefaults() const
{
    PSThrow::InvalidOperation("GetAsInsertDefaults", SOURCE_PATH, __LINE__);
}

AEQuery* AEStatement::GetAsQuery()
{
    PSThrow::InvalidOperation("GetAsQuery", SOURCE_PATH, __LINE__);
}

const AEQuery* AEStatement::GetAsQuery() const
{
    PSThrow::InvalidOperation("GetAsQuery", SOURCE_PATH, __LINE__);
}

AERevoke* AEStatement::GetAsRevoke()
{
    PSThrow::InvalidOperation("GetAsRevoke", SOURCE_PATH, __LINE__);
}

const AERevoke* AEStatement::GetAsRevoke() const
{
    PSThrow::InvalidOperation("GetAsRevoke", SOURCE_PATH, __LINE__);
}

AESearchedDelete* AEStatement::GetAsSearchedDelete()
{
    PSThrow::InvalidOperation("GetAsSearchedDelete", SOURCE_PATH, __LINE__);
}

const AESearchedDelete* AEStatement::GetAsSearchedDelete() const
{
    PSThrow::InvalidOperation("GetAsSearchedDelete", SOURCE_PATH, __LINE__);
}

AESearchedUpdate* AEStatement::GetAsSearchedUpdate()
{
    PSThrow::InvalidOperation("GetAsSearchedUpdate", SOURCE_PATH, __LINE__);
}

const AESearchedUpdate* AEStatement::GetAsSearchedUpdate() const
{
    PSThrow::InvalidOperation("GetAsSearchedUpdate", SOURCE_PATH, __LINE__);
}

AESetCatalog* AEStatement::GetAsSetCatalog()
{
    PSThrow::InvalidOperation("GetAsSetCatalog", SOURCE_PATH, __LINE__);
}

const AESetCatalog* AEStatement::GetAsSetCatalog() const
{
    PSThrow::InvalidOperation("GetAsSetCatalog", SOURCE_PATH, __LINE__);
}

AESetSchema* AEStatement::GetAsSetSchema()
{
    PSThrow::InvalidOperation("GetAsSetSchema", SOURCE_PATH, __LINE__);
}

const AESetSchema* AEStatement::GetAsSetSchema() const
{
    PSThrow::InvalidOperation("GetAsSetSchema", SOURCE_PATH, __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
