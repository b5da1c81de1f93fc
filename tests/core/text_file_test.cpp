#include "common/text_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

unsigned Mode(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// The names in a folder: a temporary file left behind shows up here.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Sets the process's umask for one test.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(saved_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t saved_;
};

// Files may grow to a few bytes only, which stops writes for root too (a read-only folder
// does not). The signal the limit raises is ignored, so write() reports EFBIG instead.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*savedHandler_)(int) = nullptr;
};

class TextFileTest : public ::testing::Test {
 protected:
  TempDir temp;
  fs::path file = temp.path() / "settings.dat";
};

TEST_F(TextFileTest, ExistingFileKeepsItsPermissions) {
  const ScopedUmask umask(022);
  for (const unsigned mode : {0600u, 0660u, 0644u}) {
    WriteBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    WriteFileWhole(file, "new");
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(Mode(file), mode);
    WriteFileWhole(file, "newer", NewFileMode::Private);
    EXPECT_EQ(Mode(file), mode) << "Private is for new files only";
  }
}

TEST_F(TextFileTest, NewFileIsPrivateOrFollowsTheUmask) {
  const ScopedUmask umask(027);
  WriteFileWhole(temp.path() / "site.ini", "[SETTINGS]\r\n", NewFileMode::Private);
  EXPECT_EQ(Mode(temp.path() / "site.ini"), 0600u);
  WriteFileWhole(temp.path() / "list.dat", "x\r\n");
  EXPECT_EQ(Mode(temp.path() / "list.dat"), 0640u);
  WriteLines(temp.path() / "lines.dat", {"x"}, NewFileMode::Private);
  EXPECT_EQ(Mode(temp.path() / "lines.dat"), 0600u);
  EXPECT_EQ(Entries(temp.path()), (std::set<std::string>{"site.ini", "list.dat", "lines.dat"}));
}

TEST_F(TextFileTest, SymbolicLinkStaysALinkAndItsTargetIsWritten) {
  // settings.dat -> shared.dat -> ../store/settings.dat, the last link relative.
  const fs::path store = temp.path() / "store" / "settings.dat";
  WriteBytes(store, "old");
  ASSERT_EQ(::chmod(store.c_str(), 0600), 0);
  fs::create_directories(temp.path() / "home");
  const fs::path shared = temp.path() / "home" / "shared.dat";
  const fs::path link = temp.path() / "home" / "settings.dat";
  fs::create_symlink("../store/settings.dat", shared);
  fs::create_symlink(shared, link);

  WriteFileWhole(link, "new");

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(shared));
  EXPECT_EQ(fs::read_symlink(shared), fs::path("../store/settings.dat"));
  EXPECT_EQ(ReadBytes(store), "new");
  EXPECT_EQ(Mode(store), 0600u);
  EXPECT_EQ(Entries(temp.path() / "home"), (std::set<std::string>{"settings.dat", "shared.dat"}));
  EXPECT_EQ(Entries(temp.path() / "store"), (std::set<std::string>{"settings.dat"}));
}

TEST_F(TextFileTest, FailedWriteKeepsTheOldFileAndNamesFileAndReason) {
  WriteBytes(file, "old settings");
  try {
    const ScopedFileSizeLimit limit(4);
    WriteFileWhole(file, std::string(100, 'x'));
    FAIL() << "the write succeeded";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(error.path(), file);
    EXPECT_EQ(std::string(error.what()),
              "Unable to write the file " + file.string() + ": File too large");
  }
  EXPECT_EQ(ReadBytes(file), "old settings");
  EXPECT_EQ(Entries(temp.path()), (std::set<std::string>{"settings.dat"}));
}

TEST_F(TextFileTest, ANewFileIsMadeOnlyWhereTheNameIsFree) {
  const ScopedUmask umask(027);
  const fs::path page = temp.path() / "Site _HTTP.htm";
  EXPECT_TRUE(WriteNewFile(page, "<html>"));
  EXPECT_EQ(ReadBytes(page), "<html>");
  EXPECT_EQ(Mode(page), 0640u);
  EXPECT_TRUE(WriteNewFile(temp.path() / "private.ini", "x", NewFileMode::Private));
  EXPECT_EQ(Mode(temp.path() / "private.ini"), 0600u);

  // A name taken by a file, a folder or a link (one leading nowhere too) is left as it is.
  fs::create_directories(temp.path() / "folder");
  fs::create_symlink(page, temp.path() / "link");
  fs::create_symlink(temp.path() / "nowhere", temp.path() / "dangling");
  for (const char* taken : {"Site _HTTP.htm", "folder", "link", "dangling"})
    EXPECT_FALSE(WriteNewFile(temp.path() / taken, "new")) << taken;
  EXPECT_EQ(ReadBytes(page), "<html>");
  EXPECT_FALSE(fs::exists(temp.path() / "nowhere"));
  EXPECT_EQ(Entries(temp.path()),
            (std::set<std::string>{"Site _HTTP.htm", "private.ini", "folder", "link", "dangling"}));
}

TEST_F(TextFileTest, ANewFileThatCannotBeWrittenIsRemovedAndNamed) {
  const fs::path page = temp.path() / "Site _HTTP.htm";
  try {
    const ScopedFileSizeLimit limit(4);
    (void)WriteNewFile(page, std::string(100, 'x'));
    FAIL() << "the write succeeded";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Unable to write the file " + page.string() + ": File too large");
  }
  const fs::path inFile = temp.path() / "settings.dat" / "page.htm";
  WriteBytes(file, "not a folder");
  EXPECT_THROW((void)WriteNewFile(inFile, "x"), FileWriteError);
  EXPECT_EQ(Entries(temp.path()), (std::set<std::string>{"settings.dat"}));
}

TEST_F(TextFileTest, FileInAFolderThatIsAFileCannotBeWritten) {
  WriteBytes(temp.path() / "Sites", "not a folder");
  const fs::path inside = temp.path() / "Sites" / "Simtel.ini";
  try {
    WriteFileWhole(inside, "x");
    FAIL() << "the write succeeded";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(error.path(), inside);
    EXPECT_EQ(std::string(error.what()),
              "Unable to write the file " + inside.string() + ": Not a directory");
  }
  EXPECT_EQ(ReadBytes(temp.path() / "Sites"), "not a folder");
  EXPECT_EQ(Entries(temp.path()), (std::set<std::string>{"Sites"}));
}

TEST_F(TextFileTest, FileNameInCodePageIsShownInCodePage) {
  // Names on disk are UTF-8; messages are in the data files' code page.
  const fs::path inside = temp.path() / "missing" / "Caf\xC3\xA9.ini";
  try {
    WriteFileWhole(inside, "x");
    FAIL() << "the write succeeded";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write the file " + temp.path().string() +
                                             "/missing/Caf\xE9.ini: No such file or directory");
  }
}

TEST_F(TextFileTest, OnlyRegularFilesAreRead) {
  ASSERT_EQ(::mkfifo((temp.path() / "pipe.dat").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", temp.path() / "zero.dat");
  fs::create_symlink(temp.path() / "pipe.dat", temp.path() / "pipe link.dat");
  fs::create_directories(temp.path() / "folder.dat");
  WriteBytes(temp.path() / "real.dat", "a\r\nb");
  fs::create_symlink(temp.path() / "real.dat", temp.path() / "real link.dat");

  // A pipe without a writer would block a reader for ever; /dev/zero never ends. None is
  // read, and none is taken for a missing file either: each is an error naming it.
  const auto refused = [](const fs::path& path) {
    try {
      (void)ReadFileBytes(path);
    } catch (const FileReadError& error) {
      return std::string(error.what());
    }
    return std::string("read");
  };
  const std::string base = "Unable to read the file " + temp.path().string() + "/";
  EXPECT_EQ(refused(temp.path() / "pipe.dat"), base + "pipe.dat: it is not a regular file");
  EXPECT_EQ(refused(temp.path() / "pipe link.dat"),
            base + "pipe link.dat: it is not a regular file");
  EXPECT_EQ(refused(temp.path() / "zero.dat"), base + "zero.dat: it is not a regular file");
  EXPECT_EQ(refused("/dev/null"), "Unable to read the file /dev/null: it is not a regular file");
  EXPECT_EQ(refused(temp.path() / "folder.dat"), base + "folder.dat: Is a directory");
  EXPECT_THROW((void)ReadLines(temp.path() / "zero.dat"), FileReadError);
  EXPECT_EQ(ReadFileBytes(temp.path() / "real link.dat"), "a\r\nb");
}

// Only a name with nothing under it is a missing file; a link to nothing or a file that may
// not be read is an error naming it, so that no caller takes it for empty and saves over it.
TEST_F(TextFileTest, OnlyANameWithNothingUnderItIsMissing) {
  fs::create_symlink(temp.path() / "gone.dat", temp.path() / "dangling.dat");
  WriteBytes(temp.path() / "plain", "a file, no folder");
  EXPECT_EQ(ReadFileBytes(temp.path() / "missing.dat"), std::nullopt);
  EXPECT_EQ(ReadFileBytes(temp.path() / "no folder" / "x.dat"), std::nullopt);
  EXPECT_EQ(ReadFileBytes(temp.path() / "plain" / "x.dat"), std::nullopt);
  try {
    (void)ReadFileBytes(temp.path() / "dangling.dat");
    ADD_FAILURE() << "a link to nothing was taken for a missing file";
  } catch (const FileReadError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to read the file " + temp.path().string() +
                                             "/dangling.dat: it is a link to a file that does "
                                             "not exist");
  }
  if (::geteuid() != 0) {  // the superuser reads any file
    WriteBytes(temp.path() / "write only.dat", "x");
    fs::permissions(temp.path() / "write only.dat", fs::perms::owner_write);
    EXPECT_THROW((void)ReadFileBytes(temp.path() / "write only.dat"), FileReadError);
  }
}

TEST_F(TextFileTest, FileLargerThanTheBoundIsRefused) {
  const auto sparse = [](const fs::path& path, std::uintmax_t size) {
    WriteBytes(path, "");
    fs::resize_file(path, size);  // no blocks on disk: a hole reads as zeros
  };
  sparse(temp.path() / "huge.dat", 65u * 1024u * 1024u);
  sparse(temp.path() / "just over.dat", kMaxDataFileBytes + 1);
  sparse(temp.path() / "largest.dat", kMaxDataFileBytes);

  for (const char* name : {"huge.dat", "just over.dat"}) {
    const fs::path path = temp.path() / name;
    try {
      (void)ReadFileBytes(path);
      FAIL() << name << " was read";
    } catch (const FileReadError& error) {
      EXPECT_EQ(error.path(), path);
      EXPECT_EQ(std::string(error.what()), "The file " + path.string() + " is too large to read.");
    }
  }
  EXPECT_EQ(ReadFileBytes(temp.path() / "largest.dat").value_or("").size(), kMaxDataFileBytes);
}

TEST_F(TextFileTest, DeleteReportsWhetherTheFileIsGone) {
  WriteBytes(file, "x");
  EXPECT_TRUE(DeleteFileIfPresent(file));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(DeleteFileIfPresent(file)) << "nothing to delete";
  EXPECT_TRUE(DeleteFileIfPresent(temp.path() / "no folder" / "x.dat"));
  WriteBytes(temp.path() / "plain", "x");
  EXPECT_TRUE(DeleteFileIfPresent(temp.path() / "plain" / "x.dat")) << "a file is no folder";

  WriteBytes(temp.path() / "busy.scp" / "inside", "x");
  EXPECT_FALSE(DeleteFileIfPresent(temp.path() / "busy.scp")) << "a folder with files stays";
  EXPECT_TRUE(fs::exists(temp.path() / "busy.scp" / "inside"));
}

}  // namespace
}  // namespace tavrisk

namespace tavrisk {
namespace {

// A write killed half-way leaves ".NAME.tvtmp-XXXXXX" beside NAME; the next start removes it once
// it is old enough that no running write can still hold it, and nothing else.
TEST(StaleTemporaries, OnlyOldPrivateCopiesBesideTheirFileAreRemoved) {
  testing::TempDir dir;
  const fs::path folder = dir.path();
  testing::WriteBytes(folder / "My App_SITES.dat", "rows\r\n");
  testing::WriteBytes(folder / "notes", "mine\r\n");
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  const auto make = [&](const std::string& name, fs::perms perms, bool aged) {
    testing::WriteBytes(folder / name, "half");
    fs::permissions(folder / name, perms);
    if (aged) fs::last_write_time(folder / name, old);
  };
  const fs::perms priv = fs::perms::owner_read | fs::perms::owner_write;
  make(".My App_SITES.dat.tvtmp-Ab3xYz", priv, true);                          // removed
  make(".notes.tvtmp-K8j2Lm", priv, true);                                     // removed
  make(".My App_SITES.dat.tvtmp-Qw9eRt", priv, false);                         // under way
  make(".My App_SITES.dat.tvtmp-Zx7cVb", priv | fs::perms::group_read, true);  // not ours
  make(".notes.backup", priv, true);                                           // the user's
  make(".gone.dat.tvtmp-Po1iUy", priv, true);                                  // no file beside it
  make(".My App_SITES.dat.tmp", priv, true);                                   // not our naming

  EXPECT_EQ(RemoveStaleTemporaries(folder), 2u);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left,
            (std::vector<std::string>{".My App_SITES.dat.tmp", ".My App_SITES.dat.tvtmp-Qw9eRt",
                                      ".My App_SITES.dat.tvtmp-Zx7cVb", ".gone.dat.tvtmp-Po1iUy",
                                      ".notes.backup", "My App_SITES.dat", "notes"}));
}

}  // namespace
}  // namespace tavrisk
