#include "SQLEngine/Parser/PSParseNode.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/Parser/PSNodeIterator.h"

#include <algorithm>
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
const char* const CLASS_NAME = "PSParseNode";

// A block is a header naming its size class, then the node; the header keeps the node aligned as
// the general heap would.
const std::size_t BLOCK_HEADER = alignof(std::max_align_t);
const std::size_t CLASS_STEP = 16;
// Nodes of up to 256 bytes are pooled, which is every class the parser makes.
const std::size_t CLASS_COUNT = 16;
// The most free blocks a thread keeps per class: enough for the trees of large statements, and
// a bound on the memory a thread holds.
const std::size_t KEPT_PER_CLASS = 512;
const std::size_t UNPOOLED = CLASS_COUNT;

// A free block keeps its size class and, beside it, its link in the thread's list. The link stays
// readable: the leak checker follows pointers through unpoisoned memory only, and would call every
// block after a list's first a leak. The size class and the node are poisoned, so that a node used
// or deleted again after it was freed is still caught by the address sanitizer.
struct FreeBlock
{
    std::size_t m_sizeClass;
    FreeBlock* m_next;
};

static_assert(BLOCK_HEADER >= sizeof(FreeBlock), "the header holds the size class and the link");
static_assert(offsetof(FreeBlock, m_next) == sizeof(std::size_t), "the link follows the size class");

// Zero-initialized and trivially destructible, so that it may be used while the thread ends.
struct FreeLists
{
    FreeBlock* m_first[CLASS_COUNT];
    std::size_t m_count[CLASS_COUNT];
    bool m_closed;
};

thread_local FreeLists t_freeLists;

void Poison(void* in_block, std::size_t in_size)
{
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(in_block, in_size);
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    __asan_poison_memory_region(in_block, in_size);
#endif
#endif
    (void)in_block;
    (void)in_size;
}

void Unpoison(void* in_block, std::size_t in_size)
{
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(in_block, in_size);
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    __asan_unpoison_memory_region(in_block, in_size);
#endif
#endif
    (void)in_block;
    (void)in_size;
}

std::size_t BlockSize(std::size_t in_class)
{
    return BLOCK_HEADER + (in_class + 1) * CLASS_STEP;
}

// Returns the thread's free blocks to the heap when the thread ends; blocks freed after that go
// straight to the heap.
struct FreeListsCloser
{
    ~FreeListsCloser()
    {
        t_freeLists.m_closed = true;
        for (std::size_t sizeClass = 0; sizeClass < CLASS_COUNT; ++sizeClass)
        {
            while (nullptr != t_freeLists.m_first[sizeClass])
            {
                FreeBlock* block = t_freeLists.m_first[sizeClass];
                Unpoison(block, BlockSize(sizeClass));
                t_freeLists.m_first[sizeClass] = block->m_next;
                ::operator delete(block);
            }
            t_freeLists.m_count[sizeClass] = 0;
        }
    }
};

thread_local FreeListsCloser t_freeListsCloser;

void* AllocateNode(std::size_t in_size, bool in_throws)
{
    const std::size_t sizeClass = (0 == in_size) ? 0 : std::min((in_size - 1) / CLASS_STEP, UNPOOLED);
    void* block = nullptr;
    if ((UNPOOLED != sizeClass) && !t_freeLists.m_closed && (nullptr != t_freeLists.m_first[sizeClass]))
    {
        FreeBlock* first = t_freeLists.m_first[sizeClass];
        Unpoison(first, BlockSize(sizeClass));
        t_freeLists.m_first[sizeClass] = first->m_next;
        --t_freeLists.m_count[sizeClass];
        block = first;
    }
    else
    {
        const std::size_t size = (UNPOOLED == sizeClass) ? BLOCK_HEADER + in_size : BlockSize(sizeClass);
        block = in_throws ? ::operator new(size) : ::operator new(size, std::nothrow);
        if (nullptr == block)
        {
            return nullptr;
        }
    }
    *static_cast<std::size_t*>(block) = sizeClass;
    return static_cast<unsigned char*>(block) + BLOCK_HEADER;
}

void ReleaseNode(void* in_node)
{
    if (nullptr == in_node)
    {
        return;
    }
    void* block = static_cast<unsigned char*>(in_node) - BLOCK_HEADER;
    const std::size_t sizeClass = *static_cast<std::size_t*>(block);
    if ((UNPOOLED == sizeClass) || t_freeLists.m_closed || (t_freeLists.m_count[sizeClass] >= KEPT_PER_CLASS))
    {
        ::operator delete(block);
        return;
    }
    // The closer is made with the thread's first kept block, so that it runs when the thread ends.
    static_cast<void>(&t_freeListsCloser);
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    freed->m_next = t_freeLists.m_first[sizeClass];
    t_freeLists.m_first[sizeClass] = freed;
    ++t_freeLists.m_count[sizeClass];
    Poison(&freed->m_sizeClass, sizeof(freed->m_sizeClass));
    Poison(static_cast<unsigned char*>(block) + BLOCK_HEADER, BlockSize(sizeClass) - BLOCK_HEADER);
}
} // namespace

void* PSParseNode::operator new(std::size_t in_size)
{
    return AllocateNode(in_size, true);
}

void* PSParseNode::operator new(std::size_t in_size, const std::nothrow_t&) noexcept
{
    return AllocateNode(in_size, false);
}

void PSParseNode::operator delete(void* in_block) noexcept
{
    ReleaseNode(in_block);
}

void PSParseNode::operator delete(void* in_block, const std::nothrow_t&) noexcept
{
    ReleaseNode(in_block);
}

PSParseNode::PSParseNode() {}

PSParseNode::~PSParseNode() {}

PSParseNode* PSParseNode::AddChild(PSParseNode* in_child)
{
    PSThrow::InvalidOperation("AddChild", CLASS_NAME, __LINE__);
}

korva_uint32 PSParseNode::GetChildCount() const
{
    return 0;
}

PSParseNode* PSParseNode::GetChild(korva_uint32 in_index)
{
    PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
}

void PSParseNode::SetChild(korva_uint32 in_index, PSParseNode* in_child)
{
    PSThrow::InvalidOperation("SetChild", CLASS_NAME, __LINE__);
}

PSParseNode* PSParseNode::TakeChild(korva_uint32 in_index)
{
    PSThrow::InvalidOperation("TakeChild", CLASS_NAME, __LINE__);
}

PSFlagValue PSParseNode::GetFlagValue() const
{
    PSThrow::InvalidOperation("GetFlagValue", CLASS_NAME, __LINE__);
}

PSIntervalDataType PSParseNode::GetIntervalDataType() const
{
    PSThrow::InvalidOperation("GetIntervalDataType", CLASS_NAME, __LINE__);
}

PSLiteralType PSParseNode::GetLiteralType() const
{
    PSThrow::InvalidOperation("GetLiteralType", CLASS_NAME, __LINE__);
}

korva_wstring PSParseNode::GetLogString() const
{
    return korva_wstring(L"");
}

PSNonTerminalType PSParseNode::GetNonTerminalType() const
{
    PSThrow::InvalidOperation("GetNonTerminalType", CLASS_NAME, __LINE__);
}

const korva_wstring& PSParseNode::ToString() const
{
    return m_string;
}

void PSParseNode::SetString(const korva_wstring& in_string)
{
    m_string = in_string;
}

PSNonTerminalParseNode* PSParseNode::GetAsNonTerminalParseNode()
{
    PSThrow::InvalidOperation("GetAsNonTerminalParseNode", CLASS_NAME, __LINE__);
}

PSNodeIterator PSParseNode::GetChildren()
{
    return PSNodeIterator(this);
}

} // namespace SQLEngine
} // namespace Korva
