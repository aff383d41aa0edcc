// The base of every statement node, the root of each prepared tree: checked casts to each
// statement class, which every class but the one named refuses.
#ifndef KORVA_SQLENGINE_AESTATEMENT_H
#define KORVA_SQLENGINE_AESTATEMENT_H

#include "SQLEngine/AETree/AENode.h"

namespace Korva
{
namespace SQLEngine
{
class AEAlterTable;
class AECreateIndex;
class AECreateTable;
class AECreateView;
class AEDropIndex;
class AEDropTable;
class AEDropView;
class AEGrant;
class AEInsert;
class AEInsertDefaults;
class AEQuery;
class AERevoke;
class AESearchedDelete;
class AESearchedUpdate;
class AESetCatalog;
class AESetSchema;

class AEStatement : public AENode
{
public:
    AEStatement() {}

    // The copy has no parent, like every node copy.
    AEStatement(const AEStatement& in_other) : AENode(in_other) {}

    ~AEStatement() override {}

    bool IsStatement() const override { return true; }

    AEStatement* GetAsStatement() override { return this; }
    const AEStatement* GetAsStatement() const override { return this; }

    // Checked casts: the class of the name returns itself, every other raises "InvalidOperation".
    virtual AEAlterTable* GetAsAlterTable();
    virtual const AEAlterTable* GetAsAlterTable() const;
    virtual AECreateIndex* GetAsCreateIndex();
    virtual const AECreateIndex* GetAsCreateIndex() const;
    virtual AECreateTable* GetAsCreateTable();
    virtual const AECreateTable* GetAsCreateTable() const;
    virtual AECreateView* GetAsCreateView();
    virtual const AECreateView* GetAsCreateView() const;
    virtual AEDropIndex* GetAsDropIndex();
    virtual const AEDropIndex* GetAsDropIndex() const;
    virtual AEDropTable* GetAsDropTable();
    virtual const AEDropTable* GetAsDropTable() const;
    virtual AEDropView* GetAsDropView();
    virtual const AEDropView* GetAsDropView() const;
    virtual AEGrant* GetAsGrant();
    virtual const AEGrant* GetAsGrant() const;
    virtual AEInsert* GetAsInsert();
    virtual const AEInsert* GetAsInsert() const;
    virtual AEInsertDefaults* GetAsInsertDefaults();
    virtual const AEInsertDefaults* GetAsInsertDefaults() const;
    virtual AEQuery* GetAsQuery();
    virtual const AEQuery* GetAsQuery() const;
    virtual AERevoke* GetAsRevoke();
    virtual const AERevoke* GetAsRevoke() const;
    virtual AESearchedDelete* GetAsSearchedDelete();
    virtual const AESearchedDelete* GetAsSearchedDelete() const;
    virtual AESearchedUpdate* GetAsSearchedUpdate();
    virtual const AESearchedUpdate* GetAsSearchedUpdate() const;
    virtual AESetCatalog* GetAsSetCatalog();
    virtual const AESetCatalog* GetAsSetCatalog() const;
    virtual AESetSchema* GetAsSetSchema();
    virtual const AESetSchema* GetAsSetSchema() const;
};

} // namespace SQLEngine
} // namespace Korva

#endif
