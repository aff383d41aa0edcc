#include "sqlengine/Execution/ETBPlusTreeIndex.h"

#include "sqlengine/DSIExtIndexKey.h"
#include "sqlengine/Execution/ETIndexComparator.h"

namespace Korva
{
namespace SQLEngine
{
ETBPlusTreeIndex::LeafNode::LeafNode() : Node(true), m_next(nullptr), m_keys{}, m_rows{}, m_prefixes{} {}

ETBPlusTreeIndex::LeafNode::~LeafNode()
{
    for (korva_uint16 i = 0; i < m_count; ++i)
    {
        delete m_keys[i];
        delete m_rows[i];
    }
}

ETBPlusTreeIndex::InnerNode::InnerNode() : Node(false), m_separators{}, m_children{}, m_separatorPrefixes{} {}

ETBPlusTreeIndex::InnerNode::~InnerNode()
{
    for (korva_uint16 i = 0; i < m_count; ++i)
    {
        delete m_children[i];
    }
}

ETBPlusTreeIndex::ETBPlusTreeIndex()
    : m_lastLeaf(nullptr), m_cursorLeaf(nullptr), m_cursorKey(0), m_cursorRow(0)
{
}

ETBPlusTreeIndex::~ETBPlusTreeIndex() {}

void ETBPlusTreeIndex::SetKeyComparator(Support::AutoPtr<ETIndexComparator> in_comparator)
{
    m_comparator.reset(in_comparator.Detach());
}

void ETBPlusTreeIndex::OnFinishedInsertion() {}

korva_int32 ETBPlusTreeIndex::Compare(const Probe& in_lhs, const DSIExtIndexKey* in_rhs,
                                      korva_uint64 in_rhsPrefix) const
{
    if (in_lhs.m_prefix != in_rhsPrefix)
    {
        return (in_lhs.m_prefix < in_rhsPrefix) ? -1 : 1;
    }
    return m_comparator->Compare(in_lhs.m_key, in_rhs);
}

// Signed bounds throughout: hi may fall below lo (to -1) without wrapping.
korva_int32 ETBPlusTreeIndex::LeafFindKeyIndex(const LeafNode* in_leaf, const Probe& in_key,
                                               bool& out_found) const
{
    out_found = false;
    if (0 == in_leaf->m_count)
    {
        return 0;
    }
    korva_int32 lo = 0;
    korva_int32 hi = in_leaf->m_count - 1;
    while (lo < hi)
    {
        const korva_int32 mid = lo + (hi - lo) / 2;
        const korva_int32 c = Compare(in_key, in_leaf->m_keys[mid], in_leaf->m_prefixes[mid]);
        if (c < 0)
        {
            hi = mid - 1;
        }
        else if (0 == c)
        {
            out_found = true;
            return mid;
        }
        else
        {
            lo = mid + 1;
        }
    }
    const korva_int32 c = Compare(in_key, in_leaf->m_keys[lo], in_leaf->m_prefixes[lo]);
    if (0 == c)
    {
        out_found = true;
        return lo;
    }
    return (c > 0) ? lo + 1 : lo;
}

// A half-open search [lo, hi) over the separators for the first one above the key.
korva_int32 ETBPlusTreeIndex::InnerFindChildIndex(const InnerNode* in_node, const Probe& in_key) const
{
    korva_int32 lo = 0;
    korva_int32 hi = in_node->m_count - 1;
    while (lo < hi)
    {
        const korva_int32 mid = lo + (hi - lo) / 2;
        if (Compare(in_key, in_node->m_separators[mid], in_node->m_separatorPrefixes[mid]) < 0)
        {
            hi = mid;
        }
        else
        {
            lo = mid + 1;
        }
    }
    return lo;
}

DSIExtIndexKey* ETBPlusTreeIndex::NodeGetSplitKey(Node* in_node, korva_uint64& out_prefix)
{
    Node* node = in_node;
    while (!node->m_isLeaf)
    {
        node = static_cast<InnerNode*>(node)->m_children[0];
    }
    out_prefix = static_cast<LeafNode*>(node)->m_prefixes[0];
    return static_cast<LeafNode*>(node)->m_keys[0];
}

void ETBPlusTreeIndex::LeafInsertAt(LeafNode* io_leaf, korva_int32 in_position, DSIExtIndexKey* in_key,
                                    korva_uint64 in_prefix, korva_uint32 in_row)
{
    for (korva_int32 i = io_leaf->m_count; i > in_position; --i)
    {
        io_leaf->m_keys[i] = io_leaf->m_keys[i - 1];
        io_leaf->m_rows[i] = io_leaf->m_rows[i - 1];
        io_leaf->m_prefixes[i] = io_leaf->m_prefixes[i - 1];
    }
    io_leaf->m_keys[in_position] = in_key;
    io_leaf->m_prefixes[in_position] = in_prefix;
    io_leaf->m_rows[in_position] = new std::vector<korva_uint32>(1, in_row);
    ++io_leaf->m_count;
}

void ETBPlusTreeIndex::InnerInsertChildAt(InnerNode* io_node, korva_int32 in_position, Node* in_child,
                                          DSIExtIndexKey* in_separator, korva_uint64 in_separatorPrefix)
{
    for (korva_int32 i = io_node->m_count; i > in_position; --i)
    {
        io_node->m_children[i] = io_node->m_children[i - 1];
    }
    for (korva_int32 i = io_node->m_count - 1; i > in_position - 1; --i)
    {
        io_node->m_separators[i] = io_node->m_separators[i - 1];
        io_node->m_separatorPrefixes[i] = io_node->m_separatorPrefixes[i - 1];
    }
    io_node->m_children[in_position] = in_child;
    io_node->m_separators[in_position - 1] = in_separator;
    io_node->m_separatorPrefixes[in_position - 1] = in_separatorPrefix;
    ++io_node->m_count;
}

ETBPlusTreeIndex::InsertResult ETBPlusTreeIndex::InsertionLeafNode(LeafNode* io_leaf, DSIExtIndexKey* in_key,
                                                                   korva_uint64 in_prefix,
                                                                   korva_uint32 in_row)
{
    bool found = false;
    const korva_int32 position = LeafFindKeyIndex(io_leaf, Probe{in_key, in_prefix}, found);
    if (found)
    {
        io_leaf->m_rows[position]->push_back(in_row);
        delete in_key;
        return InsertResult{nullptr, nullptr, 0};
    }
    if (io_leaf->m_count < io_leaf->m_capacity)
    {
        LeafInsertAt(io_leaf, position, in_key, in_prefix, in_row);
        return InsertResult{nullptr, (0 == position) ? in_key : nullptr, in_prefix};
    }

    const korva_int32 count = io_leaf->m_count;
    korva_int32 keep = count / 2;
    if ((0 != count % 2) && (position >= count / 2))
    {
        ++keep;
    }
    LeafNode* sibling = new LeafNode();
    for (korva_int32 i = keep; i < count; ++i)
    {
        sibling->m_keys[i - keep] = io_leaf->m_keys[i];
        sibling->m_rows[i - keep] = io_leaf->m_rows[i];
        sibling->m_prefixes[i - keep] = io_leaf->m_prefixes[i];
        io_leaf->m_keys[i] = nullptr;
        io_leaf->m_rows[i] = nullptr;
    }
    sibling->m_count = static_cast<korva_uint16>(count - keep);
    io_leaf->m_count = static_cast<korva_uint16>(keep);
    sibling->m_next = io_leaf->m_next;
    io_leaf->m_next = sibling;
    if (m_lastLeaf == io_leaf)
    {
        m_lastLeaf = sibling;
    }
    if (position >= keep)
    {
        LeafInsertAt(sibling, position - keep, in_key, in_prefix, in_row);
        return InsertResult{sibling, nullptr, 0};
    }
    LeafInsertAt(io_leaf, position, in_key, in_prefix, in_row);
    return InsertResult{sibling, (0 == position) ? in_key : nullptr, in_prefix};
}

ETBPlusTreeIndex::InsertResult ETBPlusTreeIndex::InsertInto(Node* io_node, DSIExtIndexKey* in_key,
                                                            korva_uint64 in_prefix, korva_uint32 in_row)
{
    if (io_node->m_isLeaf)
    {
        return InsertionLeafNode(static_cast<LeafNode*>(io_node), in_key, in_prefix, in_row);
    }
    return RecursiveInsertionInnerNode(static_cast<InnerNode*>(io_node), in_key, in_prefix, in_row);
}

ETBPlusTreeIndex::InsertResult ETBPlusTreeIndex::RecursiveInsertionInnerNode(InnerNode* io_node,
                                                                             DSIExtIndexKey* in_key,
                                                                             korva_uint64 in_prefix,
                                                                             korva_uint32 in_row)
{
    const korva_int32 c = InnerFindChildIndex(io_node, Probe{in_key, in_prefix});
    const InsertResult below = InsertInto(io_node->m_children[c], in_key, in_prefix, in_row);
    InsertResult result{nullptr, nullptr, 0};
    if (nullptr != below.m_newFirstKey)
    {
        if (c > 0)
        {
            io_node->m_separators[c - 1] = below.m_newFirstKey;
            io_node->m_separatorPrefixes[c - 1] = below.m_newFirstPrefix;
        }
        else
        {
            result.m_newFirstKey = below.m_newFirstKey;
            result.m_newFirstPrefix = below.m_newFirstPrefix;
        }
    }
    if (nullptr == below.m_sibling)
    {
        return result;
    }

    InnerNode* split = nullptr;
    if (io_node->m_count == io_node->m_capacity)
    {
        const korva_int32 count = io_node->m_count;
        korva_int32 keep = count / 2;
        if ((0 != count % 2) && (c + 1 >= count / 2))
        {
            ++keep;
        }
        split = new InnerNode();
        for (korva_int32 i = keep; i < count; ++i)
        {
            split->m_children[i - keep] = io_node->m_children[i];
            io_node->m_children[i] = nullptr;
        }
        for (korva_int32 i = keep; i < count - 1; ++i)
        {
            split->m_separators[i - keep] = io_node->m_separators[i];
            split->m_separatorPrefixes[i - keep] = io_node->m_separatorPrefixes[i];
        }
        split->m_count = static_cast<korva_uint16>(count - keep);
        io_node->m_count = static_cast<korva_uint16>(keep);
    }
    korva_uint64 separatorPrefix = 0;
    DSIExtIndexKey* separator = NodeGetSplitKey(below.m_sibling, separatorPrefix);
    if (c < io_node->m_count)
    {
        InnerInsertChildAt(io_node, c + 1, below.m_sibling, separator, separatorPrefix);
    }
    else
    {
        InnerInsertChildAt(split, c - io_node->m_count + 1, below.m_sibling, separator, separatorPrefix);
    }
    result.m_sibling = split;
    return result;
}

void ETBPlusTreeIndex::Insert(Support::AutoPtr<DSIExtIndexKey> in_key, korva_uint32 in_row)
{
    if (nullptr == m_root)
    {
        LeafNode* leaf = new LeafNode();
        m_root.reset(leaf);
        m_cursorLeaf = leaf;
        m_lastLeaf = leaf;
    }
    const korva_uint64 prefix = (nullptr == m_comparator) ? 0 : m_comparator->GetPrefix(in_key.Get());
    if (AppendToLastLeaf(in_key.Get(), prefix, in_row))
    {
        in_key.Detach();
        return;
    }
    const InsertResult result = InsertInto(m_root.get(), in_key.Detach(), prefix, in_row);
    if (nullptr == result.m_sibling)
    {
        return;
    }
    InnerNode* root = new InnerNode();
    root->m_children[0] = m_root.release();
    root->m_children[1] = result.m_sibling;
    root->m_separators[0] = NodeGetSplitKey(result.m_sibling, root->m_separatorPrefixes[0]);
    root->m_count = 2;
    m_root.reset(root);
}

bool ETBPlusTreeIndex::AppendToLastLeaf(DSIExtIndexKey* in_key, korva_uint64 in_prefix, korva_uint32 in_row)
{
    LeafNode* leaf = m_lastLeaf;
    if ((nullptr == leaf) || (0 == leaf->m_count) || (nullptr == m_comparator))
    {
        return false;
    }
    const korva_int32 last = leaf->m_count - 1;
    const korva_int32 order = Compare(Probe{in_key, in_prefix}, leaf->m_keys[last], leaf->m_prefixes[last]);
    if (0 == order)
    {
        leaf->m_rows[last]->push_back(in_row);
        delete in_key;
        return true;
    }
    // A full leaf splits, which the descent does.
    if ((order < 0) || (leaf->m_count >= leaf->m_capacity))
    {
        return false;
    }
    LeafInsertAt(leaf, leaf->m_count, in_key, in_prefix, in_row);
    return true;
}

bool ETBPlusTreeIndex::StartAt(LeafNode* in_leaf, korva_int32 in_position, korva_uint32& out_row)
{
    LeafNode* leaf = in_leaf;
    korva_int32 position = in_position;
    if ((nullptr != leaf) && (position >= leaf->m_count))
    {
        leaf = leaf->m_next;
        position = 0;
    }
    if ((nullptr == leaf) || (0 == leaf->m_count))
    {
        m_cursorLeaf = nullptr;
        return false;
    }
    m_cursorLeaf = leaf;
    m_cursorKey = static_cast<korva_uint16>(position);
    m_cursorRow = 1;
    out_row = (*leaf->m_rows[position])[0];
    return true;
}

bool ETBPlusTreeIndex::SeekFirst(korva_uint32& out_row)
{
    if (nullptr == m_root)
    {
        return false;
    }
    Node* node = m_root.get();
    while (!node->m_isLeaf)
    {
        node = static_cast<InnerNode*>(node)->m_children[0];
    }
    return StartAt(static_cast<LeafNode*>(node), 0, out_row);
}

bool ETBPlusTreeIndex::SeekLast(korva_uint32& out_row)
{
    if (nullptr == m_root)
    {
        return false;
    }
    Node* node = m_root.get();
    while (!node->m_isLeaf)
    {
        InnerNode* inner = static_cast<InnerNode*>(node);
        node = inner->m_children[inner->m_count - 1];
    }
    LeafNode* leaf = static_cast<LeafNode*>(node);
    if (0 == leaf->m_count)
    {
        m_cursorLeaf = nullptr;
        return false;
    }
    m_cursorLeaf = leaf;
    m_cursorKey = static_cast<korva_uint16>(leaf->m_count - 1);
    const std::vector<korva_uint32>& rows = *leaf->m_rows[m_cursorKey];
    m_cursorRow = static_cast<korva_uint32>(rows.size());
    out_row = rows.back();
    return true;
}

bool ETBPlusTreeIndex::SeekFirstNotNull(korva_uint32& out_row)
{
    if (nullptr == m_comparator)
    {
        return false;
    }
    std::vector<DSIExtIndexKey::Segment>* segments = new std::vector<DSIExtIndexKey::Segment>(
        m_comparator->GetCellComparatorCount(), DSIExtIndexKey::Segment(nullptr, 0));
    DSIExtIndexKey allNull(segments);
    return Seek(allNull, DSIEXT_SEEK_GREATER, out_row);
}

bool ETBPlusTreeIndex::Seek(const DSIExtIndexKey& in_key, DSIExtSeekType in_seekType, korva_uint32& out_row)
{
    if (nullptr == m_root)
    {
        return false;
    }
    switch (in_seekType)
    {
    case DSIEXT_SEEK_FIRST:
        return SeekFirst(out_row);
    case DSIEXT_SEEK_FIRST_NOT_NULL:
        return SeekFirstNotNull(out_row);
    case DSIEXT_SEEK_LAST:
        return SeekLast(out_row);
    case DSIEXT_SEEK_EQUAL:
    case DSIEXT_SEEK_GREATER:
    case DSIEXT_SEEK_GREATER_OR_EQUAL:
        break;
    default:
        return false;
    }
    const Probe probe{&in_key, (nullptr == m_comparator) ? 0 : m_comparator->GetPrefix(&in_key)};
    Node* node = m_root.get();
    while (!node->m_isLeaf)
    {
        InnerNode* inner = static_cast<InnerNode*>(node);
        node = inner->m_children[InnerFindChildIndex(inner, probe)];
    }
    LeafNode* leaf = static_cast<LeafNode*>(node);
    bool found = false;
    const korva_int32 position = LeafFindKeyIndex(leaf, probe, found);
    m_cursorLeaf = leaf;
    m_cursorKey = static_cast<korva_uint16>(position);
    m_cursorRow = 0;
    switch (in_seekType)
    {
    case DSIEXT_SEEK_EQUAL:
        if (!found)
        {
            m_cursorLeaf = nullptr;
            return false;
        }
        return StartAt(leaf, position, out_row);
    case DSIEXT_SEEK_GREATER:
        return StartAt(leaf, found ? position + 1 : position, out_row);
    default:
        return StartAt(leaf, position, out_row);
    }
}

bool ETBPlusTreeIndex::Next(korva_uint32& out_row)
{
    if ((nullptr == m_root) || (nullptr == m_cursorLeaf) || (m_cursorKey >= m_cursorLeaf->m_count))
    {
        return false;
    }
    const std::vector<korva_uint32>& rows = *m_cursorLeaf->m_rows[m_cursorKey];
    if (m_cursorRow < rows.size())
    {
        out_row = rows[m_cursorRow++];
        return true;
    }
    if (m_cursorKey + 1 < m_cursorLeaf->m_count)
    {
        return StartAt(m_cursorLeaf, m_cursorKey + 1, out_row);
    }
    return StartAt(m_cursorLeaf->m_next, 0, out_row);
}

korva_uint32 ETBPlusTreeIndex::GetHeight() const
{
    korva_uint32 height = 0;
    const Node* node = m_root.get();
    while (nullptr != node)
    {
        ++height;
        node = node->m_isLeaf ? nullptr : static_cast<const InnerNode*>(node)->m_children[0];
    }
    return height;
}
} // namespace SQLEngine
} // namespace Korva
