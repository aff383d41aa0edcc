// Writes an algebraic statement tree as one XML text for the driver's trace log, so that a trace
// shows exactly which tree the SQL engine built before it is rendered as ZevoQL.
#ifndef KORVA_DRAVO_DRAVOAETREEXMLGENERATOR_H
#define KORVA_DRAVO_DRAVOAETREEXMLGENERATOR_H

#include "zevo/SQLizer/SQLizerForwardingVisitor.h"

#include <string>

namespace Korva
{
namespace Support
{
class korva_wstring;
}

namespace Dravo
{
class DravoAETreeXmlGenerator : public SQLizer::SQLizerForwardingVisitor
{
public:
    DravoAETreeXmlGenerator() {}
    ~DravoAETreeXmlGenerator() override {}

    // Empties *out_text, then writes in_node's whole element into it.
    void Generate(SQLEngine::AENode* in_node, std::string* out_text);

    // Every node kind is written here; the attributes follow the kind.
    void DefaultVisit(SQLEngine::AENode* in_node) override;

private:
    void GenerateXMLOpeningTagBegin(SQLEngine::AENode* in_node);
    void GenerateIDAttributeValue(const void* in_node);
    void GenerateAttributes(SQLEngine::AENode* in_node);
    void GenerateAfterAttributes(SQLEngine::AENode* in_node);
    void VisitChildren(SQLEngine::AENode* in_node);
    void GenerateAttribute(const char* in_name, const std::string& in_value);
    void GenerateEscapedAttribute(const char* in_name, const Support::korva_wstring& in_value);
    void GenerateBooleanAttribute(const char* in_name, bool in_value);

    static const char* GetTagName(SQLEngine::AENode* in_node);

    std::string* m_output = nullptr;
};
} // namespace Dravo
} // namespace Korva

#endif
