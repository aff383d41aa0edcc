// The data engine a data store gets when the SQL engine prepares SQL for it: turns SQL text into a
// query executor (parse, algebraic tree, then the executor the store chooses), keeps the engine
// properties, builds the default catalog results with their ODBC sort orders, and declares the
// hooks through which the store plugs in its tables, procedures, metadata helper, pass-down
// handlers, customisation provider and its own executors.
#ifndef KORVA_SQLENGINE_DSIEXTSQLDATAENGINE_H
#define KORVA_SQLENGINE_DSIEXTSQLDATAENGINE_H

#include "SQLEngine/AETree/Statement/AEStatements.h"
#include "SQLEngine/DSIExtCustomBehaviorProvider.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtDataEnginePropertyKey.h"
#include "SQLEngine/DSIExtMetadataHelper.h"
#include "SQLEngine/DSIExtOperationHandlerFactory.h"
#include "SQLEngine/DSIExtPassdownInformation.h"
#include "SQLEngine/DSIExtProcedure.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "SQLEngine/DSIExtTableDropOption.h"
#include "SQLEngine/DSIExtTableOpenType.h"
#include "SQLEngine/SESortSpec.h"
#include "SQLEngine/TableSpecification.h"
#include "dsi/DataEngine/DSIDataEngine.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"

#include <map>
#include <memory>
#include <vector>

namespace Korva
{
namespace Support
{
class AttributeData;
}

namespace SQLEngine
{
class PSRootParseNode;

typedef std::map<DSIExtDataEnginePropertyKey, Support::AttributeData*> DSIExtDataEnginePropertyMap;

class DSIExtSqlDataEngine : public DSI::DSIDataEngine
{
public:
    // With in_setDefaults the nine properties get their defaults; a null statement is an
    // invalid argument.
    DSIExtSqlDataEngine(DSI::IStatement* in_statement, bool in_setDefaults);

    ~DSIExtSqlDataEngine() override;

    // BuildStatements, then CreateQueryExecutor over its statements. Parse and build errors pass
    // unchanged; the new context stays the current one.
    DSI::IQueryExecutor* Prepare(const Support::korva_wstring& in_sql,
                                 const DSI::DSIPrepareOptions& in_options) override;

    // The default source when the store gave none, the filtering wrapper, then the sort.
    DSI::IResult* GetMetadataResultImplementation(DSI::DSIMetadataTableID in_tableId,
                                                  DSI::DSIMetadataRestrictions& in_restrictions,
                                                  DSI::DSIMetadataSource* in_source,
                                                  std::vector<DSI::DSIOutputMetadataColumn*>& io_columns,
                                                  std::vector<DSI::DSIMetadataFilter*>& io_filters) override;

    // The stored value, still owned by the engine, to be read (SetProperty changes it); an unknown
    // key is "InvalidDataEngineProp".
    virtual Support::AttributeData* GetProperty(DSIExtDataEnginePropertyKey in_key);

    // The map itself, which the caller may change: the contexts reading it copy it first.
    virtual DSIExtDataEnginePropertyMap& GetPropertyMap();

    // Takes ownership of the value and deletes the one it replaces (the contexts reading the
    // values copy them first).
    virtual void SetProperty(DSIExtDataEnginePropertyKey in_key, Support::AttributeData* in_value);

    // Creates the table described; the default refuses ("FuncNotSupported").
    virtual void CreateTable(Support::SharedPtr<TableSpecification> in_specification);

    // Whether OpenTable finds the table; the table is let go at once.
    virtual bool DoesTableExist(const Support::korva_wstring& in_catalog,
                                const Support::korva_wstring& in_schema,
                                const Support::korva_wstring& in_table);

    // Drops the table; the default refuses ("FuncNotSupported").
    virtual void DropTable(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                           const Support::korva_wstring& in_table, DSIExtTableDropOption in_option);

    // The data store's table, or an empty pointer when there is no such table.
    virtual Support::SharedPtr<DSIExtResultSet> OpenTable(const Support::korva_wstring& in_catalog,
                                                          const Support::korva_wstring& in_schema,
                                                          const Support::korva_wstring& in_table,
                                                          DSIExtTableOpenType in_openType) = 0;

    // The data store's procedure of that name, or an empty pointer when there is none (the default).
    virtual Support::SharedPtr<DSIExtProcedure> OpenProcedure(const Support::korva_wstring& in_catalog,
                                                              const Support::korva_wstring& in_schema,
                                                              const Support::korva_wstring& in_procedure);

    // The store's table and procedure lister for the default catalog sources; none by default.
    virtual Support::AutoPtr<DSIExtMetadataHelper> CreateMetadataHelper();

    // The pass-down handler factory of an executor, owned by the caller; empty by default (nothing
    // is passed down).
    virtual Support::AutoPtr<DSIExtOperationHandlerFactory> CreateOperationHandlerFactory();

    // What the store can take over, owned by the caller; the default accepts everything.
    virtual Support::AutoPtr<DSIExtPassdownInformation> CreatePassdownInformation();

    // The customisation hooks of one prepare context, owned by the caller; the default provider
    // installs the engine's defaults.
    virtual Support::AutoPtr<DSIExtCustomBehaviorProvider> CreateCustomBehaviorProvider();

    // The executor of the prepared statements (taken over): by default the engine's own, over the
    // current context, with the first parameter set's results prepared. A store overrides it to
    // send statements down its own road (for example to generate its own query text from the
    // tree); GetContext gives that statement's context.
    virtual DSI::IQueryExecutor* CreateQueryExecutor(Support::AutoPtr<AEStatements> in_statements);

    // The context of the last Prepare (not a new reference); none yet is an invalid operation.
    DSIExtDataEngineContext* GetContext();

    // A new reference to the context of the last Prepare (empty before the first).
    Support::SharedPtr<DSIExtDataEngineContext> GetContextReference() { return m_context; }

    // Starts the context of a new statement, as Prepare does before it builds the statement's
    // tree: the connection's and the engine's properties as they are now.
    DSIExtDataEngineContext* StartContext();

    // CreateMetadataHelper's helper; none is "FuncNotSupported" (HYC00).
    Support::AutoPtr<DSIExtMetadataHelper> GetMetadataHelper();

    // The engine's own source for a catalog function; the caller owns it.
    DSI::DSIMetadataSource*
    CreateDefaultMetadataImplementation(DSI::DSIMetadataTableID in_tableId,
                                        DSI::DSIMetadataRestrictions& in_restrictions);

    // The ODBC order of the catalog function's result, all ascending.
    void BuildMetadataSortSpecs(DSI::DSIMetadataTableID in_tableId,
                                DSI::DSIMetadataRestrictions& in_restrictions,
                                std::vector<SESortSpec>& out_sortSpecs);

protected:
    // Keys 0 to 8 in order, each through SetProperty.
    void SetDefaultPropertyValues();

    // Prepare's first half: parses the text, starts a new prepare context and builds the statement's
    // algebraic tree (its parameter markers registered with the context and typed). out_tree gets
    // the parse tree, which a store writing its own text from the tree reads, and which must outlive
    // the statements' executor's making. Parse and build errors pass unchanged.
    Support::AutoPtr<AEStatements> BuildStatements(const Support::korva_wstring& in_sql,
                                                   std::unique_ptr<PSRootParseNode>& out_tree);

private:
    friend class DSIExtDataEngineContext;

    // A context reads the engine's values instead of copies of them until they would change or go.
    const DSIExtDataEnginePropertyMap& LendProperties(DSIExtDataEngineContext* in_context);
    void EndLoan(DSIExtDataEngineContext* in_context);
    // Every context still reading the values copies them now.
    void RecallProperties();

    DSIExtDataEnginePropertyMap m_properties;
    // The contexts reading m_properties' values (one for each live prepare, as a rule).
    std::vector<DSIExtDataEngineContext*> m_borrowers;
    Support::SharedPtr<DSIExtDataEngineContext> m_context;
};
} // namespace SQLEngine
} // namespace Korva

#endif
