#include "common/folder_index.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

TEST(FolderIndex, FindsFilesRegardlessOfCaseAndSeesNewOnes) {
  TempDir dir;
  WriteBytes(dir.path() / "simtel.ini", "x");
  FolderIndex index;
  EXPECT_EQ(index.Resolve(dir.path(), "Simtel.ini"), dir.path() / "simtel.ini");
  EXPECT_EQ(index.Resolve(dir.path(), "Simtel HTTP_NEW.scp"), dir.path() / "Simtel HTTP_NEW.scp");
  WriteBytes(dir.path() / "SIMTEL HTTP_NEW.SCP", "y");
  EXPECT_EQ(index.Resolve(dir.path(), "Simtel HTTP_NEW.scp"), dir.path() / "SIMTEL HTTP_NEW.SCP");
  EXPECT_EQ(index.Resolve(dir.path(), "Caf\xC9.ini"), dir.path() / "Caf\xC3\x89.ini");
}

struct ListingCase {
  std::vector<std::string> onDisk;  // UTF-8 names
  std::string asked;                // cp1252
  std::string found;                // UTF-8
};

TEST(FolderListing, ResolvesAsTheCaseInsensitiveLookupOfOneFile) {
  const ListingCase cases[] = {
      {{"Alpha.ini"}, "Alpha.ini", "Alpha.ini"},
      {{"alpha.INI"}, "Alpha.ini", "alpha.INI"},
      {{}, "Alpha.ini", "Alpha.ini"},
      {{"Beta.ini"}, "Alpha.ini", "Alpha.ini"},
      // Several spellings: the one asked for, else one of the others.
      {{"alpha.ini", "Alpha.ini", "ALPHA.INI"}, "Alpha.ini", "Alpha.ini"},
      {{"\xC3\xA9t\xC3\xA9.cat"}, "\xC9T\xC9.cat", "\xC3\xA9t\xC3\xA9.cat"},
      // A name outside the code page is never matched by the "?" it would become.
      {{"\xE2\x82\xAC\xE4\xB8\x80.ini"}, "\x80?.ini", "\xE2\x82\xAC?.ini"},
  };
  for (const ListingCase& c : cases) {
    TempDir dir;
    for (const std::string& name : c.onDisk) WriteBytes(dir.path() / name, "x");
    const FolderListing listing(dir.path());
    EXPECT_EQ(listing.Resolve(c.asked), dir.path() / c.found) << c.asked;
  }
}

// Sets the folder's time back, as if its last change were long past.
void SettleFolder(const fs::path& folder) {
  fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST(FolderIndex, KnowsAFileIsMissingOnlyFromAListingOfASettledFolder) {
  TempDir dir;
  WriteBytes(dir.path() / "Alpha.ini", "x");
  FolderIndex index;
  // Just changed: a file made within the same tick of the folder's clock would leave its time
  // as it is, so the listing cannot tell what is missing.
  EXPECT_FALSE(index.Current(dir.path()).SurelyMissing("Alpha HTTP_NEW.scp"));

  SettleFolder(dir.path());
  const FolderListing& settled = index.Current(dir.path());  // listed again: its time changed
  EXPECT_TRUE(settled.Settled());
  EXPECT_TRUE(settled.SurelyMissing("Alpha HTTP_NEW.scp"));
  EXPECT_FALSE(settled.SurelyMissing("ALPHA.INI"));

  // A file made since changes the folder's time: the next look lists it anew and finds it.
  WriteBytes(dir.path() / "alpha http_new.scp", "y");
  EXPECT_FALSE(index.Current(dir.path()).SurelyMissing("Alpha HTTP_NEW.scp"));
  EXPECT_EQ(index.Resolve(dir.path(), "Alpha HTTP_NEW.scp"), dir.path() / "alpha http_new.scp");
}

TEST(FolderIndex, AListingMadeTooSoonIsMadeAgainOnceTheFolderHasSettled) {
  TempDir dir;
  FolderIndex index;
  EXPECT_FALSE(index.Current(dir.path()).Settled());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Unchanged since, but now old enough: listed again, and sure of what is missing.
  EXPECT_TRUE(index.Current(dir.path()).Settled());
  EXPECT_TRUE(index.Current(dir.path()).SurelyMissing("Alpha.ini"));
}

TEST(FolderListing, AMissingFolderListsNothing) {
  TempDir dir;
  const FolderListing listing(dir.path() / "missing");
  EXPECT_FALSE(listing.Stamp().has_value());
  EXPECT_FALSE(listing.SurelyMissing("A.ini"));
  EXPECT_EQ(listing.Resolve("A.ini"), dir.path() / "missing" / "A.ini");
}

}  // namespace
}  // namespace tavrisk
