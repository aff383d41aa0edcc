// The file layer: open modes, open errors, line reading, seeking, swap-file naming and
// life on disk, text-file locks and truncation.
#include "support/BinaryFile.h"
#include "support/CallStack.h"
#include "support/ErrorException.h"
#include "support/FileUtils.h"
#include "support/ProductException.h"
#include "support/SwapFile.h"
#include "support/TextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Korva::Support;

namespace
{
// Gives the key only while the message text has not been loaded; afterwards the same getter would
// return the text.
std::string KeyOf(const ErrorException& in_exception)
{
    return in_exception.GetMessageKeyOrText().GetAsUTF8();
}

std::vector<std::string> ParamsOf(const ErrorException& in_exception)
{
    std::vector<std::string> params;
    for (const korva_wstring& param : in_exception.GetMessageParams())
    {
        params.push_back(param.GetAsUTF8());
    }
    return params;
}

bool Exists(const std::string& in_path)
{
    struct stat status;
    // lstat looks at the name itself, so a symbolic link counts as existing even when its target
    // does not.
    return 0 == lstat(in_path.c_str(), &status);
}

// A private scratch folder, removed with everything in it.
class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/korva_files_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_folder = pattern;
    }

    void TearDown() override
    {
        // Runs after a failed test body as well, so a test may leave files behind.
        std::string command = "rm -rf '" + m_folder + "'";
        ASSERT_EQ(0, system(command.c_str()));
    }

    std::string PathOf(const std::string& in_name) const { return m_folder + "/" + in_name; }

    // Takes a name relative to the scratch folder and returns the full path. The stream is closed
    // on return, so the bytes can be read at once.
    std::string WriteBytes(const std::string& in_name, const std::string& in_bytes) const
    {
        std::string path = PathOf(in_name);
        std::ofstream out(path, std::ios::binary);
        out << in_bytes;
        return path;
    }

    // A path that cannot be opened also gives "", so an empty result alone does not prove that the
    // file exists.
    std::string ReadBytes(const std::string& in_path) const
    {
        std::ifstream in(in_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string m_folder;
};
} // namespace

TEST(FileUtils, ModeStrings)
{
    // Modes run from 1 to 6 and the array from 0, hence mode - 1: mode 3 is "at".
    const char* expected[] = {"rt", "wt", "at", "r+t", "w+t", "a+t"};
    for (int mode = 1; mode <= 6; ++mode)
    {
        char buffer[8];
        // The filler shows a missing terminator: without a written null character the comparison
        // would run on into 'x' bytes.
        memset(buffer, 'x', sizeof(buffer));
        FileUtils::GetModeString(static_cast<FileOpenMode>(mode), buffer);
        EXPECT_STREQ(expected[mode - 1], buffer) << "mode " << mode;
    }
    // The values just below and above the valid modes.
    for (int mode : {0, 7})
    {
        char buffer[8];
        try
        {
            FileUtils::GetModeString(static_cast<FileOpenMode>(mode), buffer);
            // ADD_FAILURE records the failure and lets the loop go on to the next mode, where FAIL
            // would leave the test.
            ADD_FAILURE() << "no exception for mode " << mode;
        }
        catch (ProductException& e)
        {
            EXPECT_EQ("UnrecognizedOpenMode", KeyOf(e));
            EXPECT_FALSE(e.HasMessageParams());
        }
    }
}

TEST(CallStack, GenerateLeavesListUnchanged)
{
    // Starting with an entry catches both a call that clears the list and one that appends to it.
    std::vector<std::string> frames{"kept"};
    CallStack::Generate(frames);
    EXPECT_EQ(std::vector<std::string>{"kept"}, frames);
}

TEST_F(FileTest, OpenErrors)
{
    try
    {
        // The two classes differ on an empty name: BinaryFile refuses it with a key of its own,
        // whereas TextFile reports it as a failed open with ENOENT.
        BinaryFile file(korva_wstring(""), OPENMODE_READONLY);
        FAIL() << "no exception";
    }
    catch (ProductException& e)
    {
        EXPECT_EQ("InvalidFileName", KeyOf(e));
        EXPECT_EQ(63, static_cast<int>(e.GetStateKey()));
        EXPECT_EQ(3, e.GetComponentId());
    }

    try
    {
        TextFile file(korva_wstring(""), OPENMODE_READONLY);
        FAIL() << "no exception";
    }
    catch (ProductException& e)
    {
        EXPECT_EQ("CannotOpenFile", KeyOf(e));
        // The parameters are the file name and then errno in decimal. The extra parentheses keep
        // the commas within the braces from splitting the macro's arguments.
        EXPECT_EQ((std::vector<std::string>{"", std::to_string(ENOENT)}), ParamsOf(e));
    }

    std::string missing = PathOf("missing.txt");
    for (int binary = 0; binary < 2; ++binary)
    {
        try
        {
            if (binary)
            {
                BinaryFile file(korva_wstring(missing), OPENMODE_READONLY);
            }
            else
            {
                TextFile file(korva_wstring(missing), OPENMODE_READONLY);
            }
            ADD_FAILURE() << "no exception";
        }
        catch (ProductException& e)
        {
            EXPECT_EQ("CannotOpenFile", KeyOf(e));
            // "2" is ENOENT on Linux, written out to pin the text form of the number.
            EXPECT_EQ((std::vector<std::string>{missing, "2"}), ParamsOf(e));
        }
    }

    EXPECT_THROW(BinaryFile(korva_wstring(missing), static_cast<FileOpenMode>(9)), ProductException);
}

TEST_F(FileTest, ReadLineSplitsAtNewlineOnly)
{
    struct Case
    {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Explicit lengths keep the embedded null character in the string. The cases show that a last
    // line without a newline still counts, that '\r' stays in the line, and that neither the byte
    // 0xFF nor a null character ends reading early.
    const Case cases[] = {
        {std::string("a\n\nb"), {"a", "", "b"}},
        {std::string(""), {}},
        {std::string("x\r\n"), {"x\r"}},
        {std::string("p\xffq\n", 4), {std::string("p\xffq", 3)}},
        {std::string("n\0ul\n", 5), {std::string("n\0ul", 4)}},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        std::string path = WriteBytes("lines" + std::to_string(index++), c.bytes);
        TextFile file(korva_wstring(path), OPENMODE_READONLY);
        std::vector<std::string> lines;
        // The old content must be gone once ReadLine returns false. For the empty file the loop
        // body never runs, so that one call alone has to clear it.
        std::string line = "stale";
        while (file.ReadLine(line))
        {
            lines.push_back(line);
        }
        // The index was already advanced when the file was named, hence the - 1.
        EXPECT_EQ(c.lines, lines) << "case " << index - 1;
        EXPECT_TRUE(line.empty());
    }
}

TEST_F(FileTest, SeekAndPosition)
{
    std::string path = WriteBytes("seek.bin", std::string(40, 'z'));
    BinaryFile file(korva_wstring(path), OPENMODE_READWRITE_EXISTING);
    // The position moves from 10 by +5 to 15 and by -4 to 11; each successful Seek returns the new
    // absolute position, not 0.
    EXPECT_EQ(10, file.Seek(10, IFile::SEEK_DIR_START));
    EXPECT_EQ(15, file.Seek(5, IFile::SEEK_DIR_FORWARD));
    EXPECT_EQ(15, file.GetPosition());
    EXPECT_EQ(11, file.Seek(4, IFile::SEEK_DIR_BACKWARD));
    // An unknown direction and a target before the start (11 - 20 = -9) both give -1 and leave the
    // position at 11.
    EXPECT_EQ(-1, file.Seek(3, static_cast<IFile::SeekDirection>(9)));
    EXPECT_EQ(11, file.GetPosition());
    EXPECT_EQ(-1, file.Seek(-1, IFile::SEEK_DIR_START));
    EXPECT_EQ(-1, file.Seek(20, IFile::SEEK_DIR_BACKWARD));
    EXPECT_EQ(11, file.GetPosition());
    // From the end the offset is added, so a negative one points into the file: 40 - 2 = 38.
    EXPECT_EQ(38, file.Seek(-2, IFile::SEEK_DIR_END));

    char buffer[8];
    // Two bytes remain of the eight asked for. A short count is no error, and 0 then marks the
    // end.
    EXPECT_EQ(2, file.Read(buffer, sizeof(buffer)));
    EXPECT_EQ(0, file.Read(buffer, sizeof(buffer)));
}

TEST_F(FileTest, PositionFlushesWrittenBytes)
{
    std::string path = PathOf("written.bin");
    BinaryFile file(korva_wstring(path), OPENMODE_WRITEONLY);
    EXPECT_EQ(3, file.Write("abc", 3));
    // Asking for the position pushes buffered bytes out to the file. It must come before
    // ReadBytes, which reads through a separate stream while this file is still open.
    EXPECT_EQ(3, file.GetPosition());
    EXPECT_EQ("abc", ReadBytes(path));
    EXPECT_EQ(korva_wstring(path), file.GetName());
}

TEST_F(FileTest, CloseAndDelete)
{
    std::string path = WriteBytes("doomed.bin", "x");
    BinaryFile file(korva_wstring(path), OPENMODE_READONLY);
    EXPECT_TRUE(file.IsOpen());
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    // A second Close is allowed and does nothing.
    file.Close();
    // A closed file reports 0 bytes read and a failed Seek instead of throwing, and it does not
    // touch the null buffer.
    EXPECT_EQ(0, file.Read(nullptr, 1));
    EXPECT_EQ(-1, file.Seek(0, IFile::SEEK_DIR_START));
    EXPECT_TRUE(Exists(path));
    // Delete works on a closed file by its name, and repeating it once the name is gone raises no
    // error.
    file.Delete();
    EXPECT_FALSE(Exists(path));
    file.Delete();
}

TEST_F(FileTest, ReOpenKeepsNameAndReportsFailure)
{
    std::string path = WriteBytes("reopen.bin", "hello");
    BinaryFile file(korva_wstring(path), OPENMODE_READONLY);
    // Reopening in a mode that creates a new file empties the old one: "hello" is gone.
    EXPECT_TRUE(file.ReOpen(OPENMODE_READWRITE_NEW));
    EXPECT_EQ("", ReadBytes(path));
    EXPECT_EQ(korva_wstring(path), file.GetName());

    // On POSIX systems an unlinked file lives on while a descriptor is open, so the old stream
    // remains usable although opening by name now fails.
    unlink(path.c_str());
    EXPECT_FALSE(file.ReOpen(OPENMODE_READONLY));
    // The stream in use is kept: it still works.
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(2, file.Write("ok", 2));
    EXPECT_EQ(2, file.GetPosition());
}

TEST_F(FileTest, WrappedStreamsStayOpen)
{
    std::string path = WriteBytes("wrapped.txt", "line\n");
    FILE* stream = fopen(path.c_str(), "r");
    ASSERT_NE(nullptr, stream);
    {
        // Both objects share the caller's stream without owning it. Their destructors run at the
        // end of this block and must leave it open.
        BinaryFile binary(korva_wstring(path), stream);
        TextFile text(korva_wstring(path), stream);
        std::string line;
        EXPECT_TRUE(text.ReadLine(line));
        EXPECT_EQ("line", line);
    }
    // These calls would be invalid on a closed stream; reading 'l' shows that it is open and back
    // at the first byte.
    EXPECT_EQ(0, fseek(stream, 0, SEEK_SET));
    EXPECT_EQ('l', fgetc(stream));
    fclose(stream);
}

TEST_F(FileTest, TextWriting)
{
    std::string path = PathOf("out.txt");
    {
        TextFile file(korva_wstring(path), OPENMODE_WRITEONLY);
        file.WriteLine("abc");
        // The second argument limits the length: "de" with 1 writes "d", which the next line
        // completes to "df".
        file.WriteString("de", 1);
        file.WriteLine(std::string("f"));
        file.WriteString(korva_wstring("wide"));
        file.WriteLine();
        file.WriteLine("xyz", 2);
        file.WriteLine(korva_wstring("w"));
    }
    EXPECT_EQ("abc\ndf\nwide\nxy\nw\n", ReadBytes(path));
}

TEST_F(FileTest, TruncationAndSize)
{
    std::string path = PathOf("trunc.txt");
    TextFile file(korva_wstring(path), OPENMODE_READWRITE_NEW);
    file.WriteString("0123456789");
    // Puts the ten characters into the file before its size is asked for.
    file.Flush();
    EXPECT_EQ(10U, file.GetSize());
    EXPECT_EQ(4, file.Seek(4, IFile::SEEK_DIR_START));
    // Cuts at the current position 4, so "0123" remains.
    file.TruncateAtCurrent();
    EXPECT_EQ(4U, file.GetSize());
    EXPECT_EQ("0123", ReadBytes(path));
    file.Truncate();
    EXPECT_EQ(0U, file.GetSize());
    // Truncate changes the size, not the position: the file is empty while the position stays at
    // 4, so a caller who wants to write from the beginning has to seek first.
    EXPECT_EQ(4, file.GetPosition());

    TextFile gone(korva_wstring(PathOf("gone.txt")), OPENMODE_WRITEONLY);
    unlink(PathOf("gone.txt").c_str());
    EXPECT_EQ(0U, gone.GetSize());
}

namespace
{
// The lock type another process would be blocked by when it asked for in_type over the
// whole file (F_UNLCK: none). Record locks do not conflict within one process, so a child
// asks.
int ConflictSeenByOtherProcess(const std::string& in_path, short in_type)
{
    // The probe also has to open the file in the child because closing any descriptor of a file
    // drops the record locks its process holds on it; doing this in the parent could remove the
    // very lock under test.
    pid_t child = fork();
    if (0 == child)
    {
        int fd = open(in_path.c_str(), O_RDWR);
        struct flock probe;
        // Zero start and length together with SEEK_SET cover the whole file, however long it
        // grows.
        memset(&probe, 0, sizeof(probe));
        probe.l_type = in_type;
        probe.l_whence = SEEK_SET;
        // F_GETLK takes no lock. It overwrites l_type with the type of a conflicting lock, or with
        // F_UNLCK when there is none.
        if ((0 > fd) || (0 != fcntl(fd, F_GETLK, &probe)))
        {
            _exit(100);
        }
        // The lock type travels back as the exit status. _exit skips the exit handlers and stream
        // buffers copied from the parent, which would otherwise run or be written twice.
        _exit(probe.l_type);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

TEST_F(FileTest, LockKindFollowsOpenMode)
{
    std::string path = WriteBytes("locked.txt", "data");
    {
        TextFile writer(korva_wstring(path), OPENMODE_APPEND);
        writer.LockFile();
        // A mode that writes takes an exclusive lock, so even a request for a shared lock is
        // blocked.
        EXPECT_EQ(F_WRLCK, ConflictSeenByOtherProcess(path, F_RDLCK));
        writer.UnlockFile();
        EXPECT_EQ(F_UNLCK, ConflictSeenByOtherProcess(path, F_WRLCK));
        // Left locked on purpose, so that the end of the block has a lock to release.
        writer.LockFile();
    }
    // The destructor unlocked.
    EXPECT_EQ(F_UNLCK, ConflictSeenByOtherProcess(path, F_WRLCK));

    TextFile reader(korva_wstring(path), OPENMODE_READONLY);
    // A read-only file takes a shared lock: other readers pass and a writer is blocked.
    reader.LockFile();
    EXPECT_EQ(F_UNLCK, ConflictSeenByOtherProcess(path, F_RDLCK));
    EXPECT_EQ(F_RDLCK, ConflictSeenByOtherProcess(path, F_WRLCK));
    reader.UnlockFile();
}

TEST_F(FileTest, SwapFilesAreUniquePrivateAndRemoved)
{
    // Lives outside the block so that the names can still be checked after both swap files are
    // destroyed.
    std::set<std::string> names;
    {
        // Braces are needed: with parentheses this line would declare a function with a parameter
        // called m_folder.
        SwapFile first{korva_wstring(m_folder)};
        SwapFile second{korva_wstring(m_folder)};
        for (SwapFile* file : {&first, &second})
        {
            std::string name = file->GetName().GetAsUTF8();
            names.insert(name);
            struct stat status;
            // lstat does not follow links, so the regular-file check below would fail if the name
            // were a symbolic link.
            ASSERT_EQ(0, lstat(name.c_str(), &status));
            EXPECT_TRUE(S_ISREG(status.st_mode));
            EXPECT_EQ(0600, status.st_mode & 0777);
            EXPECT_EQ(0, status.st_size);

            // The name is "swp", the process number, "_", a number and ".tmp". The process number
            // keeps processes that share a folder apart.
            std::string prefix = m_folder + "/swp" + std::to_string(getpid()) + "_";
            EXPECT_EQ(0U, name.find(prefix)) << name;
            EXPECT_EQ(".tmp", name.substr(name.size() - 4));
        }
        // The set drops duplicates, so two entries mean two different names.
        EXPECT_EQ(2U, names.size());

        EXPECT_EQ(5, first.Write("hello", 5));
        EXPECT_EQ(0, first.Seek(0, IFile::SEEK_DIR_START));
        char buffer[5];
        EXPECT_EQ(5, first.Read(buffer, 5));
        // Clear empties the file and returns to position 0, so the next write starts at the
        // beginning without a Seek.
        first.Clear();
        EXPECT_EQ(0, first.GetPosition());
        EXPECT_EQ("", ReadBytes(first.GetName().GetAsUTF8()));
        EXPECT_EQ(2, first.Write("ok", 2));
        first.Flush();
        EXPECT_EQ("ok", ReadBytes(first.GetName().GetAsUTF8()));
    }
    for (const std::string& name : names)
    {
        EXPECT_FALSE(Exists(name)) << name;
    }
}

TEST_F(FileTest, SwapFileInMissingFolderCannotOpen)
{
    try
    {
        // A folder that does not exist is reported as a failed open and not as
        // CannotGenerateTempFileName, the key used when the names tried are taken.
        SwapFile file{korva_wstring(PathOf("no/such/folder"))};
        FAIL() << "no exception";
    }
    catch (ProductException& e)
    {
        EXPECT_EQ("CannotOpenFile", KeyOf(e));
    }
}

namespace
{
// The names a swap file tries after srand(in_seed), in order.
std::vector<std::string> Candidates(const std::string& in_folder, unsigned int in_seed, int in_count)
{
    // Repeats the naming scheme: one rand() call gives the start, and the counter is raised before
    // each name, so the first name carries the start plus one. A change to how swap names are made
    // has to be repeated here, or the tests below block the wrong names.
    srand(in_seed);
    unsigned int counter = static_cast<unsigned int>(rand());
    std::vector<std::string> names;
    for (int i = 0; i < in_count; ++i)
    {
        ++counter;
        names.push_back(in_folder + "/swp" + std::to_string(getpid()) + "_" + std::to_string(counter) +
                        ".tmp");
    }
    return names;
}
} // namespace

TEST_F(FileTest, SwapNameSkipsNamesInUse)
{
    const unsigned int seed = 4242;
    // Names 0 to 99 get occupied, which leaves index 100, the 101st candidate, as the first free
    // one.
    std::vector<std::string> names = Candidates(m_folder, seed, 101);
    for (int i = 0; i < 100; ++i)
    {
        // WriteBytes adds the folder itself, so the folder and the slash are cut off first.
        WriteBytes(names[i].substr(m_folder.size() + 1), "taken");
    }

    // Candidates has used up the first random number, so the same seed is set again to make the
    // code under test start from the same name.
    srand(seed);
    EXPECT_EQ(names[100], GetSwapName(korva_wstring(m_folder)).GetAsUTF8());

    // The swap file itself also steps over names that exist, without touching them.
    srand(seed);
    {
        // Getting the same name once more shows that GetSwapName only chose it and left no file
        // behind.
        SwapFile file{korva_wstring(m_folder)};
        EXPECT_EQ(names[100], file.GetName().GetAsUTF8());
    }
    EXPECT_EQ("taken", ReadBytes(names[0]));

    // With the 101st candidate taken as well, both ways give up, although the next number would be
    // free: the search is bounded.
    WriteBytes(names[100].substr(m_folder.size() + 1), "taken");
    for (int swapFile = 0; swapFile < 2; ++swapFile)
    {
        srand(seed);
        try
        {
            if (swapFile)
            {
                SwapFile file{korva_wstring(m_folder)};
            }
            else
            {
                GetSwapName(korva_wstring(m_folder));
            }
            ADD_FAILURE() << "no exception";
        }
        catch (ErrorException& e)
        {
            EXPECT_EQ("CannotGenerateTempFileName", KeyOf(e));
            EXPECT_EQ(63, static_cast<int>(e.GetStateKey()));
            EXPECT_EQ(3, e.GetComponentId());
        }
    }
}

TEST_F(FileTest, SwapFileDoesNotFollowPlantedLink)
{
    const unsigned int seed = 77;
    std::vector<std::string> names = Candidates(m_folder, seed, 2);
    std::string target = WriteBytes("target.txt", "precious");
    // The first candidate is a link to an existing file. A swap file opened through it would write
    // into the target, so the link has to count as a name in use.
    ASSERT_EQ(0, symlink(target.c_str(), names[0].c_str()));

    srand(seed);
    {
        SwapFile file{korva_wstring(m_folder)};
        EXPECT_EQ(names[1], file.GetName().GetAsUTF8());
        // Writing and clearing would both change the target if the link had been followed.
        file.Write("scratch", 7);
        file.Clear();
    }
    EXPECT_EQ("precious", ReadBytes(target));
}
