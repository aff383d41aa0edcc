// A prepare context over a statement chain with every default connection property, for the
// algebraic-tree nodes and helpers that read the connection (naming rules, parameters).
#ifndef KORVA_TESTS_SQLENGINE_AECONTEXTDOUBLES_H
#define KORVA_TESTS_SQLENGINE_AECONTEXTDOUBLES_H

#include "EngineTestDoubles.h"

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"

#include <memory>

namespace AEContextDoubles
{
using Korva::Support::korva_wstring;

// A data engine that only gives the context its statement.
class ContextEngine : public Korva::SQLEngine::DSIExtSqlDataEngine
{
public:
    explicit ContextEngine(Korva::DSI::IStatement* in_statement) : DSIExtSqlDataEngine(in_statement, true) {}

    Korva::DSI::DSIMetadataSource* MakeNewMetadataTable(Korva::DSI::DSIMetadataTableID,
                                                        Korva::DSI::DSIMetadataRestrictions&,
                                                        const korva_wstring&, const korva_wstring&,
                                                        bool) override
    {
        return nullptr;
    }
    Korva::Support::SharedPtr<Korva::SQLEngine::DSIExtResultSet>
    OpenTable(const korva_wstring&, const korva_wstring&, const korva_wstring&,
              Korva::SQLEngine::DSIExtTableOpenType) override
    {
        return Korva::Support::SharedPtr<Korva::SQLEngine::DSIExtResultSet>();
    }
    Korva::Support::AutoPtr<Korva::SQLEngine::DSIExtMetadataHelper> CreateMetadataHelper() override
    {
        return Korva::Support::AutoPtr<Korva::SQLEngine::DSIExtMetadataHelper>();
    }
};

// The chain, its engine and a context made on first use: the context keeps the connection
// properties it finds then, so set them before.
struct ContextChain
{
    Korva::SQLEngine::DSIExtDataEngineContext* Context()
    {
        if (!m_context)
        {
            m_context.reset(new Korva::SQLEngine::DSIExtDataEngineContext(&m_chain.m_statement, &m_engine));
        }
        return m_context.get();
    }

    Korva::EngineTest::Chain m_chain;
    ContextEngine m_engine{&m_chain.m_statement};
    std::unique_ptr<Korva::SQLEngine::DSIExtDataEngineContext> m_context;
};
} // namespace AEContextDoubles

#endif
