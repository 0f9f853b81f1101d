/*
 * Checks that replaceFile keeps a file's identity, as identityOf reports it, and leaves only the
 * saved name in its folder, whoever saves; and that a save it cannot make fails with "File access
 * denied" leaving file and folder as they were. SaveFolder builds a private folder whose mode each
 * case sets only after the file is made. saveFailure runs replaceFile directly or through
 * runAsNobody and turns the outcome into text. Each parameter table says who saves and whether the
 * inode must survive.
 */
#include "as_nobody.h"
#include "file_replace.h"
#include "file_state.h"
#include "io_error.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

constexpr uid_t RootUid = 0;
constexpr gid_t RootGid = 0;

std::string saveFailure(const std::string &path, bool asNobody)
{
    // Returns the error's text or "saved", so the same lambda can run under another user and its
    // result compare as a string.
    const auto save = [&]() -> std::string {
        try {
            replaceFile(path, "new board");
        } catch (const InOutError &error) {
            return error.what();
        }
        return "saved";
    };
    return asNobody ? runAsNobody(save) : save();
}

// Least significant byte first: 0x1234 with size 2 appends 0x34 then 0x12.
void appendLittleEndian(std::string &bytes, std::uint32_t value, int size)
{
    for (int byte = 0; byte < size; ++byte)
        bytes += char((value >> (8 * byte)) & 0xff);
}

// An access control list as the kernel stores it, agreeing with mode and
// granting one more user (1234) reading.
std::string aclFor(mode_t mode)
{
    constexpr std::uint32_t NoId = 0xffffffff;
    const struct
    {
        std::uint32_t tag, perm, id;
    } entries[]
        = { { 0x01, (mode >> 6) & 7, NoId }, { 0x02, 4, 1234 }, { 0x04, (mode >> 3) & 7, NoId },
              { 0x10, (mode >> 3) & 7, NoId }, { 0x20, mode & 7, NoId } };
    // A 4-byte header of 2, then 8 bytes per entry (2-byte tag, 2-byte permission, 4-byte id);
    // mode 0640 gives permissions 6, 4, 4, 4, 0 in entry order.
    std::string bytes;
    appendLittleEndian(bytes, 2, 4);
    for (const auto &entry : entries) {
        appendLittleEndian(bytes, entry.tag, 2);
        appendLittleEndian(bytes, entry.perm, 2);
        appendLittleEndian(bytes, entry.id, 4);
    }
    return bytes;
}

// A folder of its own mode inside a temporary directory that nobody may enter.
class SaveFolder : public ::testing::Test
{
protected:
    // The temporary directory is opened to 0755 so a saver without privileges can reach the
    // folder, which starts at 0700 while files are made.
    void SetUp() override
    {
        ::chmod(dir.path().c_str(), 0755);
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    }
    // After the files are made: an ordinary user could not make them in a locked folder.
    void setFolderMode(mode_t mode) { ::chmod(folder.c_str(), mode); }
    // The folder gets 0700 back after every test, whatever mode the case set.
    void TearDown() override { ::chmod(folder.c_str(), 0700); }
    // Always board.txt with the same earlier contents; a failed chown is recorded but the test
    // goes on.
    std::string makeFile(uid_t owner, gid_t group, mode_t mode)
    {
        const std::string path = folder + "/board.txt";
        dir.write("folder/board.txt", "an earlier board");
        if (::chown(path.c_str(), owner, group) != 0)
            ADD_FAILURE() << "chown";
        ::chmod(path.c_str(), mode);
        return path;
    }
    // Compared with exactly one name, so any extra file a save leaves behind fails the test.
    Names folderNames() const
    {
        Names names;
        for (const auto &entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    TempDir dir;
    std::string folder = dir.file("folder");
};

struct IdentityCase
{
    const char *name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    mode_t folderMode;
    bool savedByNobody;
    // In place keeps the inode; a replacement gives a new one.
    bool inPlace; // rather than replaced by a new file
};

// gtest prints a case by its name rather than its bytes.
void PrintTo(const IdentityCase &given, std::ostream *out)
{
    *out << given.name;
}

class FileIdentityKept : public SaveFolder, public ::testing::WithParamInterface<IdentityCase>
{ };

TEST_P(FileIdentityKept, WithTheNewBoard)
{
    // Every case hands files to another user or saves as nobody, which needs root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving files to other users needs root";
    const IdentityCase &given = GetParam();
    const std::string path = makeFile(given.owner, given.group, given.mode);
    setFolderMode(given.folderMode);
    // Attributes the file system refuses are noted, not failed, so the identity check still runs
    // on the rest.
    if (::setxattr(path.c_str(), "user.sudoku-test", "kept", 4, 0) != 0)
        std::cout << "[ note ] extended attributes not tried: the file system refuses them\n";
    const std::string acl = aclFor(given.mode);
    if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        std::cout << "[ note ] access control lists not tried: the file system refuses them\n";
    const FileIdentity before = identityOf(path);
    const ino_t inode = inodeOf(path);
    EXPECT_EQ(saveFailure(path, given.savedByNobody), "saved");
    EXPECT_EQ(readBytes(path), "new board");
    EXPECT_EQ(identityOf(path), before);
    // The table decides which way each case must go, so the inode is compared against it, not
    // assumed.
    EXPECT_EQ(inodeOf(path) == inode, given.inPlace);
    EXPECT_EQ(folderNames(), Names { "board.txt" });
}

// Root saving another user's file, or nobody saving its own file in a 0777 folder, gives a new
// file; nobody saving root's files writes in place even where it may write the folder; 06775
// carries set-id bits that must survive.
INSTANTIATE_TEST_SUITE_P(replaceFile, FileIdentityKept,
    ::testing::Values(IdentityCase { "OtherUsersFileSavedByRoot", NobodyUid, NobodyGid, 0666, 0755,
                          false, false },
        IdentityCase { "SetIdFileSavedByRoot", NobodyUid, NobodyGid, 06775, 0755, false, false },
        IdentityCase { "OwnFileSavedByNobody", NobodyUid, NobodyGid, 0640, 0777, true, false },
        IdentityCase {
            "RootsFileInAFolderNobodyMayNotWrite", RootUid, RootGid, 0666, 0755, true, true },
        IdentityCase {
            "RootsFileInAFolderNobodyMayWrite", RootUid, RootGid, 0666, 0777, true, true },
        IdentityCase { "RootsGroupWritableFile", RootUid, NobodyGid, 0664, 01777, true, true }),
    [](const auto &info) { return std::string(info.param.name); });

// A new file takes the folder's default access control list; the saved one
// must not, when the file it replaces had none.
TEST_F(SaveFolder, GivesTheSavedFileNoAttributesTheOldOneLacked)
{
    // The test's own user owns the file, so this case needs no root.
    const std::string path = makeFile(::geteuid(), ::getegid(), 0644);
    setFolderMode(0755);
    const std::string acl = aclFor(0755);
    if (::setxattr(folder.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "the file system refuses access control lists";
    const FileIdentity before = identityOf(path);
    EXPECT_EQ(saveFailure(path, false), "saved");
    EXPECT_EQ(readBytes(path), "new board");
    EXPECT_EQ(identityOf(path), before);
}

struct RefusalCase
{
    const char *name;
    bool rootsFile; // or the saver's own; false when there is none
    bool existing;
    mode_t folderMode;
};

void PrintTo(const RefusalCase &given, std::ostream *out)
{
    *out << given.name;
}

class SaveRefused : public SaveFolder, public ::testing::WithParamInterface<RefusalCase>
{ };

// Run as nobody, or as the ordinary user that runs the tests, who owns the files.
TEST_P(SaveRefused, AsFileAccessDeniedKeepingTheFile)
{
    const RefusalCase &given = GetParam();
    if (given.rootsFile && ::geteuid() != 0)
        GTEST_SKIP() << "giving a file to root needs root";
    // As root the saver is nobody; otherwise it is the running user, so the non-root cases still
    // run.
    const uid_t saver = ::geteuid() == 0 ? NobodyUid : ::geteuid();
    const gid_t group = ::geteuid() == 0 ? NobodyGid : ::getegid();
    std::string path = folder + "/board.txt";
    if (given.existing)
        path = given.rootsFile ? makeFile(RootUid, RootGid, 0444) : makeFile(saver, group, 0444);
    setFolderMode(given.folderMode);
    const Names names = folderNames();
    const FileIdentity before = identityOf(path);
    // Every refusal gives the same text, whatever stopped the save.
    EXPECT_EQ(saveFailure(path, true), "File access denied");
    EXPECT_EQ(folderNames(), names);
    if (given.existing) {
        EXPECT_EQ(readBytes(path), "an earlier board");
        EXPECT_EQ(identityOf(path), before);
    }
}

// A read-only file of root refuses an unprivileged saver even in an open folder; the saver's own
// read-only file is refused in open and locked folders; a locked folder refuses a new file.
INSTANTIATE_TEST_SUITE_P(replaceFile, SaveRefused,
    ::testing::Values(RefusalCase { "ReadOnlyFileOfRoot", true, true, 0777 },
        RefusalCase { "OwnReadOnlyFileInAFolderOpenToAll", false, true, 0777 },
        RefusalCase { "OwnReadOnlyFileInALockedFolder", false, true, 0555 },
        RefusalCase { "NewFileInALockedFolder", false, false, 0555 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
