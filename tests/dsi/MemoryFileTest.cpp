// The in-memory file: block-wise reads and writes, seeks in all directions, holes and budget.
#include "dsi/RowStore/MemoryFile.h"

#include "RowStoreTestSupport.h"

#include <vector>

using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::RowStoreTest;
using Support::IFile;

namespace
{
// Neighbouring bytes differ by 31, so shifted data is noticed. Seed 1 begins 1, 32, 63; another
// seed changes every byte at the same index.
std::vector<char> Pattern(size_t in_size, int in_seed)
{
    std::vector<char> bytes(in_size);
    for (size_t i = 0; i < in_size; ++i)
    {
        bytes[i] = static_cast<char>((i * 31 + in_seed) & 0xFF);
    }
    return bytes;
}

TEST(MemoryFileTest, WritesAcrossBlocksAndReadsTheEnd)
{
    // Declared outside the inner block so that it outlives the file and can confirm that the
    // destructor returned the memory.
    MemoryScope memory(1 << 20);
    {
        MemoryFile file(16384);
        EXPECT_TRUE(file.IsOpen());
        EXPECT_EQ("MemoryFile", file.GetName().GetAsUTF8());
        std::vector<char> data = Pattern(40000, 1);
        EXPECT_EQ(40000, file.Write(data.data(), 40000));
        // 40000 bytes need three blocks of 16384, and each is charged 16 bytes extra: 49200 in
        // all.
        EXPECT_EQ(3u * (16384 + 16), memory->GetBytesInUse());
        // From the end the offset counts backwards: 40000 - 100 = 39900.
        EXPECT_EQ(39900, file.Seek(100, IFile::SEEK_DIR_END));
        std::vector<char> out(1000);
        EXPECT_EQ(100, file.Read(out.data(), 1000));
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + 100, data.begin() + 39900));
        EXPECT_EQ(40000, file.GetPosition());
        EXPECT_EQ(0, file.Read(out.data(), 1000));

        // Read everything back across the block borders.
        EXPECT_EQ(0, file.Seek(0, IFile::SEEK_DIR_START));
        std::vector<char> all(40000);
        EXPECT_EQ(40000, file.Read(all.data(), 40000));
        EXPECT_EQ(data, all);

        // Overwrite a range that spans a border.
        std::vector<char> patch = Pattern(500, 7);
        // The patch covers 16200 to 16699, so 184 bytes fall in the first block and 316 in the
        // second.
        file.Seek(16200, IFile::SEEK_DIR_START);
        file.Write(patch.data(), 500);
        std::copy(patch.begin(), patch.end(), data.begin() + 16200);
        file.Seek(0, IFile::SEEK_DIR_START);
        file.Read(all.data(), 40000);
        EXPECT_EQ(data, all);
        // Reopening keeps the contents even in this mode, as the unchanged size shows.
        EXPECT_TRUE(file.ReOpen(Support::OPENMODE_READWRITE_NEW));
        EXPECT_EQ(40000, file.Seek(0, IFile::SEEK_DIR_END));

        file.Clear();
        EXPECT_EQ(0u, memory->GetBytesInUse());
        EXPECT_EQ(0, file.GetPosition());
        EXPECT_EQ(0, file.Seek(0, IFile::SEEK_DIR_END));
        // Gives the file a block again, so the check after the inner block tests the destructor
        // and not Clear.
        file.Write(patch.data(), 10);
    }
    EXPECT_EQ(0u, memory->GetBytesInUse());
}

TEST(MemoryFileTest, SeeksInEveryDirection)
{
    MemoryScope memory(1 << 20);
    MemoryFile file(64);
    std::vector<char> data = Pattern(200, 3);
    file.Write(data.data(), 200);
    EXPECT_EQ(50, file.Seek(50, IFile::SEEK_DIR_START));
    EXPECT_EQ(70, file.Seek(20, IFile::SEEK_DIR_FORWARD));
    EXPECT_EQ(60, file.Seek(10, IFile::SEEK_DIR_BACKWARD));
    EXPECT_EQ(190, file.Seek(10, IFile::SEEK_DIR_END));
    // A position beyond the end at 200 is accepted; the file does not grow until something is
    // written.
    EXPECT_EQ(300, file.Seek(300, IFile::SEEK_DIR_START));
    // From 300, going back 301 would end at -1. The seek fails and leaves the position at 0, not
    // at 300.
    EXPECT_EQ(-1, file.Seek(301, IFile::SEEK_DIR_BACKWARD));
    EXPECT_EQ(0, file.GetPosition());
    EXPECT_EQ(-1, file.Seek(-1, IFile::SEEK_DIR_START));
    EXPECT_EQ("InvalidArgument", KeyOf([&] { file.Seek(0, static_cast<IFile::SeekDirection>(5)); }));
    EXPECT_EQ("InvalidArgument", KeyOf([&] { file.Seek(0, static_cast<IFile::SeekDirection>(0)); }));
}

TEST(MemoryFileTest, WriteAfterAHoleLeavesEarlierBlocksMissing)
{
    MemoryScope memory(1 << 20);
    MemoryFile file(16384);
    std::vector<char> data = Pattern(10, 5);
    file.Seek(50000, IFile::SEEK_DIR_START);
    EXPECT_EQ(10, file.Write(data.data(), 10));
    // Position 50000 lies in the fourth block, which starts at 49152. That block alone is charged;
    // the three before it do not exist.
    EXPECT_EQ(16384u + 16, memory->GetBytesInUse());
    EXPECT_EQ(50010, file.Seek(0, IFile::SEEK_DIR_END));
    file.Seek(0, IFile::SEEK_DIR_START);
    char out[16];
    EXPECT_EQ("SwapReadError", KeyOf([&] { file.Read(out, 16); }));
    // The failed read has not moved the position.
    EXPECT_EQ(0, file.GetPosition());
    file.Seek(50000, IFile::SEEK_DIR_START);
    EXPECT_EQ(10, file.Read(out, 16));
    EXPECT_TRUE(std::equal(data.begin(), data.end(), out));
}

TEST(MemoryFileTest, ArgumentErrorsAndEmptyWrites)
{
    MemoryScope memory(1 << 20);
    MemoryFile file(64);
    char buffer[4] = {1, 2, 3, 4};
    EXPECT_EQ("InvalidArgument", KeyOf([&] { file.Read(buffer, 0); }));
    EXPECT_EQ("InvalidArgument", KeyOf([&] { file.Read(buffer, -1); }));
    EXPECT_EQ("InvalidArgument", KeyOf([&] { file.Read(nullptr, 4); }));
    EXPECT_EQ("InvalidArgument", KeyOf([&] { file.Write(nullptr, 4); }));
    EXPECT_EQ("InvalidArgument", KeyOf([&] { file.Write(buffer, -1); }));
    // A write of no bytes is allowed and takes no block, whereas a read of no bytes is an error.
    EXPECT_EQ(0, file.Write(buffer, 0));
    EXPECT_EQ(0u, memory->GetBytesInUse());
    EXPECT_EQ(0, file.Read(buffer, 4));
}

TEST(MemoryFileTest, SpentBudgetRaisesAllocationError)
{
    // Room for one block of 64 + 16 bytes with 10 left over, so the second block of the write
    // fails.
    MemoryScope memory(64 + 16 + 10, Korva::DSI::MEMORY_STRATEGY_MEMORY_ONLY);
    MemoryFile file(64);
    std::vector<char> data = Pattern(100, 9);
    EXPECT_EQ("DSIMemAllocErr", KeyOf([&] { file.Write(data.data(), 100); }));
    // The first block took its bytes; position and size did not move.
    EXPECT_EQ(0, file.GetPosition());
    EXPECT_EQ(0, file.Seek(0, IFile::SEEK_DIR_END));
    // Fits because the block from the failed write is used again; the 10 bytes left could not pay
    // for another.
    EXPECT_EQ(64, file.Write(data.data(), 64));
}
} // namespace
