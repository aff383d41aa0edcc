/*
 * Represents grammar constructs with one node class whose instances differ by kind, and supplies
 * the log name and SQL text that go with each kind. The texts start in one constant table, are
 * loaded into two static maps, and are then reached through arrays indexed by kind; a node keeps
 * only pointers to them. Children are raw pointers that the destructor leaves alone, so a tree has
 * to be freed by whoever holds it, for instance with DeleteSubTree. Clone copies a whole sub-tree
 * and uses DeleteSubTree to clear up after a failure.
 */
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/Parser/IParseTreeVisitor.h"
#include "support/ScopeGuard.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::ScopeGuard;

namespace
{
const char* const CLASS_NAME = "PSNonTerminalParseNode";

// One row ties a kind to both its texts, so the two maps filled from the table cover the same
// kinds. A new kind needs a row here, or the constructor refuses it.
struct KindTexts
{
    PSNonTerminalType m_type;
    // Need not match the enumerator's spelling: PS_NT_RIGHT_OUTER_JOIN logs as PS_NT_OUTER_JOIN,
    // and PS_NT_DATE_LITERAL as PS_NT_DATE_LITERAL_STR.
    const wchar_t* m_logName;
    // Does not identify a kind by itself: "+" is the text of PS_NT_BINARY_PLUS_SIGN,
    // PS_NT_UNARY_PLUS_SIGN and PS_NT_CONCAT_SIGN alike, so code that must tell them apart has to
    // compare kinds.
    const wchar_t* m_sqlText;
};

// Kinds -1, 125 and 134 have no texts and so cannot be made.
const KindTexts KIND_TEXTS[] = {
    {PS_NT_ACTION_LIST, L"PS_NT_ACTION_LIST", L"PS_NT_ACTION_LIST"},
    {PS_NT_ACTION_TYPE, L"PS_NT_ACTION_TYPE", L"PS_NT_ACTION_TYPE"},
    {PS_NT_ADD_COLUMN_DEFINITION, L"PS_NT_ADD_COLUMN_DEFINITION", L"PS_NT_ADD_COLUMN_DEFINITION"},
    {PS_NT_ALTER_TABLE_STATEMENT, L"PS_NT_ALTER_TABLE_STATEMENT", L"PS_NT_ALTER_TABLE_STATEMENT"},
    {PS_NT_AND, L"PS_NT_AND", L"AND"},
    {PS_NT_AVG, L"PS_NT_AVG", L"AVG"},
    {PS_NT_BETWEEN, L"PS_NT_BETWEEN", L"BETWEEN"},
    {PS_NT_BINARY_MINUS_SIGN, L"PS_NT_BINARY_MINUS_SIGN", L"-"},
    {PS_NT_BINARY_PLUS_SIGN, L"PS_NT_BINARY_PLUS_SIGN", L"+"},
    {PS_NT_CHECK_CONSTRAINT_DEFINITION, L"PS_NT_CHECK_CONSTRAINT_DEFINITION",
     L"PS_NT_CHECK_CONSTRAINT_DEFINITION"},
    {PS_NT_COALESCE, L"PS_NT_COALESCE", L"PS_NT_COALESCE"},
    {PS_NT_COALESCE_LIST, L"PS_NT_COALESCE_LIST", L"PS_NT_COALESCE_LIST"},
    {PS_NT_COLUMN_CONSTRAINT_DEFINITION, L"PS_NT_COLUMN_CONSTRAINT_DEFINITION",
     L"PS_NT_COLUMN_CONSTRAINT_DEFINITION"},
    {PS_NT_COLUMN_DEFINITION, L"PS_NT_COLUMN_DEFINITION", L"PS_NT_COLUMN_DEFINITION"},
    {PS_NT_COLUMN_DEFINITION_LIST, L"PS_NT_COLUMN_DEFINITION_LIST", L"PS_NT_COLUMN_DEFINITION_LIST"},
    {PS_NT_COLUMN_NAME, L"PS_NT_COLUMN_NAME", L"PS_NT_COLUMN_NAME"},
    {PS_NT_COLUMN_NAME_LIST, L"PS_NT_COLUMN_NAME_LIST", L"PS_NT_COLUMN_NAME_LIST"},
    {PS_NT_COLUMN_QUALIFIER, L"PS_NT_COLUMN_QUALIFIER", L"PS_NT_COLUMN_QUALIFIER"},
    {PS_NT_COLUMN_REFERENCE, L"PS_NT_COLUMN_REFERENCE", L"PS_NT_COLUMN_REFERENCE"},
    {PS_NT_CONCAT_SIGN, L"PS_NT_CONCAT_SIGN", L"+"},
    {PS_NT_CONSTRAINT_NAME, L"PS_NT_CONSTRAINT_NAME", L"PS_NT_CONSTRAINT_NAME"},
    {PS_NT_COUNT, L"PS_NT_COUNT", L"COUNT"},
    {PS_NT_CREATE_INDEX_STATEMENT, L"PS_NT_CREATE_INDEX_STATEMENT", L"CREATE INDEX"},
    {PS_NT_CREATE_TABLE_STATEMENT, L"PS_NT_CREATE_TABLE_STATEMENT", L"CREATE TABLE"},
    {PS_NT_CREATE_VIEW_STATEMENT, L"PS_NT_CREATE_VIEW_STATEMENT", L"CREATE VIEW"},
    {PS_NT_CROSS_JOIN, L"PS_NT_CROSS_JOIN", L"CROSS JOIN"},
    {PS_NT_DATA_TYPE, L"PS_NT_DATA_TYPE", L"PS_NT_DATA_TYPE"},
    {PS_NT_DATA_TYPE_ATTRIBUTE_LIST, L"PS_NT_DATA_TYPE_ATTRIBUTE_LIST", L"PS_NT_DATA_TYPE_ATTRIBUTE_LIST"},
    {PS_NT_DATE_LITERAL, L"PS_NT_DATE_LITERAL_STR", L"PS_NT_DATE_LITERAL_STR"},
    {PS_NT_DEFAULT_OPTION_FLAG, L"PS_NT_DEFAULT_OPTION_FLAG", L"PS_NT_DEFAULT_OPTION_FLAG"},
    {PS_NT_DELETE_STATEMENT_SEARCHED, L"PS_NT_DELETE_STATEMENT_SEARCHED", L"DELETE"},
    {PS_NT_DERIVED_COLUMN, L"PS_NT_DERIVED_COLUMN", L"PS_NT_DERIVED_COLUMN"},
    {PS_NT_DIVISION_SIGN, L"PS_NT_DIVISION_SIGN", L"/"},
    {PS_NT_DROP_BEHAVIOR, L"PS_NT_DROP_BEHAVIOR", L"PS_NT_DROP_BEHAVIOR"},
    {PS_NT_DROP_INDEX_STATEMENT, L"PS_NT_DROP_INDEX_STATEMENT", L"DROP INDEX"},
    {PS_NT_DROP_TABLE_STATEMENT, L"PS_NT_DROP_TABLE_STATEMENT", L"DROP TABLE"},
    {PS_NT_DROP_VIEW_STATEMENT, L"PS_NT_DROP_VIEW_STATEMENT", L"DROP VIEW"},
    {PS_NT_ELSE_CLAUSE, L"PS_NT_ELSE_CLAUSE", L"ELSE"},
    {PS_NT_EQUALS_OP, L"PS_NT_EQUALS_OP", L"="},
    {PS_NT_EXCEPT, L"PS_NT_EXCEPT", L"EXCEPT"},
    {PS_NT_EXCEPT_ALL, L"PS_NT_EXCEPT_ALL", L"EXCEPT ALL"},
    {PS_NT_EXISTS, L"PS_NT_EXISTS", L"EXISTS"},
    {PS_NT_FULL_OUTER_JOIN, L"PS_NT_FULL_OUTER_JOIN", L"FULL OUTER JOIN"},
    {PS_NT_FUNC, L"PS_NT_FUNC", L"PS_NT_FUNC"},
    {PS_NT_GRANT_STATEMENT, L"PS_NT_GRANT_STATEMENT", L"GRANT"},
    {PS_NT_GRANTEE, L"PS_NT_GRANTEE", L"PS_NT_GRANTEE"},
    {PS_NT_GRANTEE_LIST, L"PS_NT_GRANTEE_LIST", L"PS_NT_GRANTEE_LIST"},
    {PS_NT_GREATER_THAN_OP, L"PS_NT_GREATER_THAN_OP", L">"},
    {PS_NT_GREATER_THAN_OR_EQUALS_OP, L"PS_NT_GREATER_THAN_OR_EQUALS_OP", L">="},
    {PS_NT_GROUP_BY, L"PS_NT_GROUP_BY", L"GROUP BY"},
    {PS_NT_GROUPBY_EXPRESSION_LIST, L"PS_NT_GROUPBY_EXPRESSION_LIST", L"PS_NT_GROUPBY_EXPRESSION_LIST"},
    {PS_NT_HAVING, L"PS_NT_HAVING", L"HAVING"},
    {PS_NT_IDENTIFIER, L"PS_NT_IDENTIFIER", L"PS_NT_IDENTIFIER"},
    {PS_NT_IN, L"PS_NT_IN", L"IN"},
    {PS_NT_INNER_JOIN, L"PS_NT_INNER_JOIN", L"INNER JOIN"},
    {PS_NT_INSERT_ACTION, L"PS_NT_INSERT_ACTION", L"PS_NT_INSERT_ACTION"},
    {PS_NT_INSERT_LIST, L"PS_NT_INSERT_LIST", L"PS_NT_INSERT_LIST"},
    {PS_NT_INSERT_STATEMENT, L"PS_NT_INSERT_STATEMENT", L"INSERT"},
    {PS_NT_INTERVAL_SECONDS_PRECISION, L"PS_NT_INTERVAL_SECONDS_PRECISION",
     L"PS_NT_INTERVAL_SECONDS_PRECISION"},
    {PS_NT_IS_OR_IS_NOT, L"PS_NT_IS_OR_IS_NOT", L"PS_NT_IS_OR_IS_NOT"},
    {PS_NT_JOIN_SPECIFICATION, L"PS_NT_JOIN_SPECIFICATION", L"PS_NT_JOIN_SPECIFICATION"},
    {PS_NT_LEFT_OUTER_JOIN, L"PS_NT_LEFT_OUTER_JOIN", L"LEFT OUTER JOIN"},
    {PS_NT_LESS_THAN_OP, L"PS_NT_LESS_THAN_OP", L"<"},
    {PS_NT_LESS_THAN_OR_EQUALS_OP, L"PS_NT_LESS_THAN_OR_EQUALS_OP", L"<="},
    {PS_NT_LIKE, L"PS_NT_LIKE", L"LIKE"},
    {PS_NT_LIMIT, L"PS_NT_LIMIT", L"LIMIT"},
    {PS_NT_MAX, L"PS_NT_MAX", L"MAX"},
    {PS_NT_MIN, L"PS_NT_MIN", L"MIN"},
    {PS_NT_MULTIPLICATION_SIGN, L"PS_NT_MULTIPLICATION_SIGN", L"*"},
    {PS_NT_NOT, L"PS_NT_NOT", L"NOT"},
    {PS_NT_NOT_EQUALS_OP, L"PS_NT_NOT_EQUALS_OP", L"!="},
    {PS_NT_NOT_NULL, L"PS_NT_NOT_NULL", L"NOT NULL"},
    {PS_NT_NULL, L"PS_NT_NULL", L"NULL"},
    {PS_NT_NULLIF, L"PS_NT_NULLIF", L"PS_NT_NULLIF"},
    {PS_NT_OR, L"PS_NT_OR", L"OR"},
    {PS_NT_ORDER_BY, L"PS_NT_ORDER_BY", L"ORDER BY"},
    {PS_NT_ORDER_COLUMN, L"PS_NT_ORDER_COLUMN", L"PS_NT_ORDER_COLUMN"},
    {PS_NT_ORDER_COLUMN_LIST, L"PS_NT_ORDER_COLUMN_LIST", L"PS_NT_ORDER_COLUMN_LIST"},
    {PS_NT_ORDERING_SPECIFICATION_OPT, L"PS_NT_ORDERING_SPECIFICATION_OPT",
     L"PS_NT_ORDERING_SPECIFICATION_OPT"},
    {PS_NT_OUTER_JOIN_VT, L"PS_NT_OUTER_JOIN_VT", L"OJ"},
    {PS_NT_PARAMETER, L"PS_NT_PARAMETER", L"?"},
    {PS_NT_PARAMETER_LIST, L"PS_NT_PARAMETER_LIST", L"PS_NT_PARAMETER_LIST"},
    {PS_NT_PRIVILEGES, L"PS_NT_PRIVILEGES", L"ALL PRIVILEGES"},
    {PS_NT_PROCEDURE, L"PS_NT_PROCEDURE", L"PS_NT_PROCEDURE"},
    {PS_NT_PROCEDURE_CALL, L"PS_NT_PROCEDURE_CALL", L"CALL"},
    {PS_NT_PROCEDURE_NAME, L"PS_NT_PROCEDURE_NAME", L"PS_NT_PROCEDURE_NAME"},
    {PS_NT_QUANTIFIED_COMPARISON_PREDICATE, L"PS_NT_QUANTIFIED_COMPARISON_PREDICATE",
     L"PS_NT_QUANTIFIED_COMPARISON_PREDICATE"},
    {PS_NT_QUANTIFIER, L"PS_NT_QUANTIFIER", L"PS_NT_QUANTIFIER"},
    {PS_NT_REFERENCES_ACTION, L"PS_NT_REFERENCES_ACTION", L"PS_NT_REFERENCES_ACTION"},
    {PS_NT_REFERENCES_SPECIFICATION, L"PS_NT_REFERENCES_SPECIFICATION", L"PS_NT_REFERENCES_SPECIFICATION"},
    {PS_NT_REFERENTIAL_CONSTRAINT_DEFINITION, L"PS_NT_REFERENTIAL_CONSTRAINT_DEFINITION",
     L"PS_NT_REFERENTIAL_CONSTRAINT_DEFINITION"},
    {PS_NT_REVOKE_STATEMENT, L"PS_NT_REVOKE_STATEMENT", L"REVOKE"},
    {PS_NT_RIGHT_OUTER_JOIN, L"PS_NT_OUTER_JOIN", L"RIGHT OUTER JOIN"},
    {PS_NT_ROW_VALUE_LIST, L"PS_NT_ROW_VALUE_LIST", L"PS_NT_ROW_VALUE_LIST"},
    {PS_NT_SCALAR_FN, L"PS_NT_SCALAR_FN", L"PS_NT_SCALAR_FN"},
    {PS_NT_SCHEMA_NAME, L"PS_NT_SCHEMA_NAME", L"PS_NT_SCHEMA_NAME"},
    {PS_NT_SEARCHED_CASE, L"PS_NT_SEARCHED_CASE", L"PS_NT_SEARCHED_CASE"},
    {PS_NT_SEARCHED_WHEN_CLAUSE, L"PS_NT_SEARCHED_WHEN_CLAUSE", L"PS_NT_SEARCHED_WHEN_CLAUSE"},
    {PS_NT_SEARCHED_WHEN_CLAUSE_LIST, L"PS_NT_SEARCHED_WHEN_CLAUSE_LIST", L"PS_NT_SEARCHED_WHEN_CLAUSE_LIST"},
    {PS_NT_SELECT_LIMIT, L"PS_NT_SELECT_LIMIT", L"PS_NT_SELECT_LIMIT"},
    {PS_NT_SELECT_LIST, L"PS_NT_SELECT_LIST", L"PS_NT_SELECT_LIST"},
    {PS_NT_SELECT_STATEMENT, L"PS_NT_SELECT_STATEMENT", L"SELECT"},
    {PS_NT_SET_CATALOG, L"PS_NT_SET_CATALOG", L"SET CATALOG"},
    {PS_NT_SET_CLAUSE_LIST, L"PS_NT_SET_CLAUSE_LIST", L"PS_NT_SET_CLAUSE_LIST"},
    {PS_NT_SET_SCHEMA, L"PS_NT_SET_SCHEMA", L"SET SCHEMA"},
    {PS_NT_SET_QUANTIFIER_OPT, L"PS_NT_SET_QUANTIFIER", L"PS_NT_SET_QUANTIFIER"},
    {PS_NT_SIMPLE_CASE, L"PS_NT_SIMPLE_CASE", L"PS_NT_SIMPLE_CASE"},
    {PS_NT_SIMPLE_WHEN_CLAUSE, L"PS_NT_SIMPLE_WHEN_CLAUSE", L"PS_NT_SIMPLE_WHEN_CLAUSE"},
    {PS_NT_SIMPLE_WHEN_CLAUSE_LIST, L"PS_NT_SIMPLE_WHEN_CLAUSE_LIST", L"PS_NT_SIMPLE_WHEN_CLAUSE_LIST"},
    {PS_NT_SORT_SPECIFICATION, L"PS_NT_SORT_SPECIFICATION", L"PS_NT_SORT_SPECIFICATION"},
    {PS_NT_SORT_SPECIFICATION_LIST, L"PS_NT_SORT_SPECIFICATION_LIST", L"PS_NT_SORT_SPECIFICATION_LIST"},
    {PS_NT_SORTED_SELECT_STATEMENT, L"PS_NT_SORTED_SELECT_STATEMENT", L"PS_NT_SORTED_SELECT_STATEMENT"},
    {PS_NT_STDDEV, L"PS_NT_STDDEV", L"PS_NT_STDDEV"},
    {PS_NT_STDDEV_POP, L"PS_NT_STDDEV_POP", L"PS_NT_STDDEV_POP"},
    {PS_NT_SUM, L"PS_NT_SUM", L"SUM"},
    {PS_NT_TABLE_CONSTRAINT_DEFINITION, L"PS_NT_TABLE_CONSTRAINT_DEFINITION",
     L"PS_NT_TABLE_CONSTRAINT_DEFINITION"},
    {PS_NT_TABLE_CONSTRAINT_DEFINITION_LIST, L"PS_NT_TABLE_CONSTRAINT_DEFINITION_LIST",
     L"PS_NT_TABLE_CONSTRAINT_DEFINITION_LIST"},
    {PS_NT_TABLE_ELEMENT_LIST, L"PS_NT_TABLE_ELEMENT_LIST", L"PS_NT_TABLE_ELEMENT_LIST"},
    {PS_NT_TABLE_NAME, L"PS_NT_TABLE_NAME", L"PS_NT_TABLE_NAME"},
    {PS_NT_TABLE_REFERENCE, L"PS_NT_TABLE_REFERENCE", L"PS_NT_TABLE_REFERENCE"},
    {PS_NT_TABLE_REFERENCE_LIST, L"PS_NT_TABLE_REFERENCE_LIST", L"PS_NT_TABLE_REFERENCE_LIST"},
    {PS_NT_TABLE_VALUE_LIST, L"PS_NT_TABLE_VALUE_LIST", L"VALUES"},
    {PS_NT_TIME_LITERAL, L"PS_NT_TIME_LITERAL", L"t"},
    {PS_NT_TIMESTAMP_LITERAL, L"PS_NT_TIMESTAMP_LITERAL", L"ts"},
    {PS_NT_TOP_LEVEL_SELECT_STATEMENT, L"PS_NT_TOP_LEVEL_SELECT_STATEMENT",
     L"PS_NT_TOP_LEVEL_SELECT_STATEMENT"},
    {PS_NT_UNARY_MINUS_SIGN, L"PS_NT_UNARY_MINUS_SIGN", L"-"},
    {PS_NT_UNARY_PLUS_SIGN, L"PS_NT_UNARY_PLUS_SIGN", L"+"},
    {PS_NT_UNION, L"PS_NT_UNION", L"UNION"},
    {PS_NT_UNION_ALL, L"PS_NT_UNION_ALL", L"UNION ALL"},
    {PS_NT_UNIQUE, L"PS_NT_UNIQUE", L"UNIQUE"},
    {PS_NT_UNIQUE_CONSTRAINT_DEFINITION, L"PS_NT_UNIQUE_CONSTRAINT_DEFINITION",
     L"PS_NT_UNIQUE_CONSTRAINT_DEFINITION"},
    {PS_NT_UNIQUE_SPECIFICATION, L"PS_NT_UNIQUE_SPECIFICATION", L"PS_NT_UNIQUE_SPECIFICATION"},
    {PS_NT_UPDATE_ACTION, L"PS_NT_UPDATE_ACTION", L"UPDATE"},
    {PS_NT_UPDATE_STATEMENT_SEARCHED, L"PS_NT_UPDATE_STATEMENT_SEARCHED", L"PS_NT_UPDATE_STATEMENT_SEARCHED"},
    {PS_NT_VALUE, L"PS_NT_VALUE", L"PS_NT_VALUE"},
    {PS_NT_VALUE_LIST, L"PS_NT_VALUE_LIST", L"PS_NT_VALUE_LIST"},
    {PS_NT_VAR, L"PS_NT_VAR", L"PS_NT_VAR"},
    {PS_NT_VAR_POP, L"PS_NT_VAR_POP", L"PS_NT_VAR_POP"},
    {PS_NT_VENDOR_STRING, L"PS_NT_VENDOR_STRING", L"PS_NT_VENDOR_STRING"},
    {PS_NT_VS_PRED_LIST, L"PS_NT_VS_PRED_LIST", L"PS_NT_VS_PRED_LIST"},
    {PS_NT_WHERE_CLAUSE, L"PS_NT_WHERE_CLAUSE", L"WHERE"},
};
} // namespace

// Filled during static initialisation from KIND_TEXTS, which holds only constants and so is ready
// before any code runs. Nodes point at the strings inside these two maps, so the maps must stay
// unchanged and outlive the nodes that use them.
const PSNonTerminalParseNode::TypeTextMap PSNonTerminalParseNode::s_typesToStringMap =
    PSNonTerminalParseNode::InitTypesToStringsMap();
const PSNonTerminalParseNode::TypeTextMap PSNonTerminalParseNode::s_typesToSQLMap =
    PSNonTerminalParseNode::InitTypesToSQLMap();

PSNonTerminalParseNode::TypeTextMap PSNonTerminalParseNode::InitTypesToStringsMap()
{
    TypeTextMap map;
    for (const KindTexts& entry : KIND_TEXTS)
    {
        // emplace keeps an existing entry, so if a kind had two rows the first would win, here and
        // in the SQL map.
        map.emplace(entry.m_type, korva_wstring(entry.m_logName));
    }
    return map;
}

PSNonTerminalParseNode::TypeTextMap PSNonTerminalParseNode::InitTypesToSQLMap()
{
    TypeTextMap map;
    for (const KindTexts& entry : KIND_TEXTS)
    {
        map.emplace(entry.m_type, korva_wstring(entry.m_sqlText));
    }
    return map;
}

namespace
{
// The maps' texts by kind, for the look-up every new node makes; null where a map has no entry.
struct KindTextIndex
{
    // Upper bound for kind values, not their count; slots without a map entry stay null. A kind
    // numbered 256 or more would be refused by the node constructor even if it had a row in the
    // table, so raise this first if the enumeration grows that far.
    static const int SIZE = 256;

    // Pays for two map searches per slot once, 512 in all, so that making a node later costs two
    // array reads instead of two searches.
    KindTextIndex()
    {
        for (int i = 0; i < SIZE; ++i)
        {
            m_logNames[i] = Find(PSNonTerminalParseNode::s_typesToStringMap, i);
            m_sqlTexts[i] = Find(PSNonTerminalParseNode::s_typesToSQLMap, i);
        }
    }

    // Returns the address of the string inside the map, not a copy. That address stays good
    // because std::map does not move its elements and both maps are const.
    static const korva_wstring* Find(const PSNonTerminalParseNode::TypeTextMap& in_map, int in_type)
    {
        PSNonTerminalParseNode::TypeTextMap::const_iterator found =
            in_map.find(static_cast<PSNonTerminalType>(in_type));
        return (in_map.end() == found) ? nullptr : &found->second;
    }

    // Both arrays use the numeric kind as index, so a caller must check the range before reading
    // them.
    const korva_wstring* m_logNames[SIZE];
    const korva_wstring* m_sqlTexts[SIZE];
};

const KindTextIndex& TextIndex()
{
    // Built once, on the first call, and never refreshed. Both maps must be initialised by then,
    // since slots are filled from what the maps hold at that moment.
    static const KindTextIndex index;
    return index;
}
} // namespace

// Resolves the kind to its shared texts in two steps: a range check, then a check that the slot is
// filled. Kind -1 fails the first; kind 125 is in range but has no row, so its pointers are null
// and it fails the second.
PSNonTerminalParseNode::PSNonTerminalParseNode(PSNonTerminalType in_type) : m_type(in_type)
{
    const int kind = static_cast<int>(in_type);
    // Has to come before the array reads below, which do no bounds check of their own.
    if ((kind < 0) || (kind >= KindTextIndex::SIZE))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    const KindTextIndex& index = TextIndex();
    m_logName = index.m_logNames[kind];
    m_sqlText = index.m_sqlTexts[kind];
    // GetLogString and ToString dereference these pointers without a test, so a node must not come
    // into being with either of them null.
    if ((nullptr == m_logName) || (nullptr == m_sqlText))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
}

// Leaves m_children empty on purpose: copying the pointers would put the same children under two
// parents, and deleting both trees would then delete them twice. Clone, which calls this, adds the
// children's copies itself.
PSNonTerminalParseNode::PSNonTerminalParseNode(const PSNonTerminalParseNode& in_other)
    : PSParseNode(in_other), m_type(in_other.m_type), m_logName(in_other.m_logName),
      m_sqlText(in_other.m_sqlText)
{
}

// Releases the list of pointers but not the nodes it points to.
PSNonTerminalParseNode::~PSNonTerminalParseNode() {}

void PSNonTerminalParseNode::AcceptVisitor(IParseTreeVisitor& in_visitor)
{
    // Presents this node alone; going on to the children is up to the visitor.
    in_visitor.VisitNonTerminalParseNode(this);
}

PSParseNode* PSNonTerminalParseNode::AddChild(PSParseNode* in_child)
{
    // Refused here because Clone and DeleteSubTree call methods on the children without testing
    // them for null.
    if (nullptr == in_child)
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    m_children.push_back(in_child);
    return this;
}

korva_uint32 PSNonTerminalParseNode::GetChildCount() const
{
    return static_cast<korva_uint32>(m_children.size());
}

PSParseNode* PSNonTerminalParseNode::GetChild(korva_uint32 in_index)
{
    // The index is unsigned, so the upper bound is the only test needed. With two children, 0 and
    // 1 are accepted and 2 is refused.
    if (in_index >= m_children.size())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    return m_children[in_index];
}

// Replaces an existing slot and cannot append: an index equal to the child count is refused, so
// growing the list takes AddChild.
void PSNonTerminalParseNode::SetChild(korva_uint32 in_index, PSParseNode* in_child)
{
    if (in_index >= m_children.size())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    // The previous child is neither deleted nor returned. A caller that has to free it must fetch
    // it with GetChild first.
    m_children[in_index] = in_child;
}

PSParseNode* PSNonTerminalParseNode::Clone() const
{
    // Children are not owned by nodes, so a copy that fails half way deletes what it made itself.
    PSNonTerminalParseNode* copy = new PSNonTerminalParseNode(*this);
    // Declared before the guard because the guard's lambda holds a reference to it; locals are
    // destroyed in reverse order, so the list still exists when the guard runs.
    std::vector<PSParseNode*> made;
    ScopeGuard undo(
        [copy, &made]()
        {
            // If the third of three children fails to clone, this list holds the first two copies:
            // their sub-trees are deleted here, then the copied parent. The original tree is not
            // touched.
            for (PSParseNode* childCopy : made)
            {
                DeleteSubTree(childCopy);
            }
            // A plain delete, not DeleteSubTree: the copy may already list the children freed just
            // above, and walking them again would delete them twice.
            delete copy;
        });
    for (PSParseNode* child : m_children)
    {
        // Recurses through the virtual Clone, so each child copies itself as its own type. A
        // non-terminal child that fails clears up its own partial copy before the exception
        // arrives here.
        PSParseNode* childCopy = child->Clone();
        // Recorded before AddChild, so that if AddChild throws, the guard can still find and
        // delete this copy.
        made.push_back(childCopy);
        copy->AddChild(childCopy);
    }
    // Only now is the copy complete. Without this call the guard would delete the tree that is
    // being returned.
    undo.Dismiss();
    return copy;
}

// Recurses as deep as the tree. The node must not be null, and no node may be reachable twice, or
// it would be deleted twice. For A with children B and D, where B has child C, the order is C, B,
// D, A.
void PSNonTerminalParseNode::DeleteSubTree(PSParseNode* in_node)
{
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        DeleteSubTree(in_node->GetChild(i));
    }
    // Comes last because the loop reads the child list from this node. A parent outside the
    // sub-tree still holds the old pointer and must drop or replace it.
    delete in_node;
}

} // namespace SQLEngine
} // namespace Korva
