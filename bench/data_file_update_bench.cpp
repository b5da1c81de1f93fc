// Installing the maker's update archive of 2,000 sites (16,001 files) over a catalogue of the
// same 2,000 sites and 20 sites of the user's own, as "Update Data Files" does after the
// download: from the archive in the updates folder to the new catalogue on the disk. The
// removal of the old catalogue, which runs on a thread afterwards, is not counted.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"
#include "support/zip_writer.hpp"
#include "update/catalogue_swap.hpp"
#include "update/data_file_update.hpp"

namespace {

using namespace tavrisk;
namespace fs = std::filesystem;

constexpr int kSiteCount = 2000;
constexpr int kUserSiteCount = 20;
const char* const kSuffixes[] = {"HTTP_NEW", "HTTP_UPDATE", "FTP_NEW", "EMAIL_NEW", "EMAIL_UPDATE"};

class NoView final : public UpdateView {
 public:
  void Status(const std::string&) override {}
  void Bar(std::int64_t, std::int64_t) override {}
  void Percent(int) override {}
};

std::string Script(int i) {
  std::string script;
  for (int line = 0; line < 4; ++line)
    script += "name=%APPNAME%&version=%APPVERSION%&site=" + std::to_string(i) +
              "&cat=%SITECAT1%&desc=%APPSHORTDESC%\r\n";
  return script;
}

std::string Categories(int i) {
  std::string lines;
  for (int c = 0; c < 40; ++c)
    lines += std::to_string(c) + "\">Category " + std::to_string(c + i % 7) + "\r\n";
  return lines;
}

// The eight files of each site and the catalogue: site settings, the five scripts and the two
// category lists.
std::vector<testing::ZipMember> ArchiveMembers(const std::string& version) {
  std::vector<testing::ZipMember> members;
  std::string catalogue;
  for (int i = 0; i < kSiteCount; ++i) {
    const std::string site = "Bench Site " + std::to_string(i);
    catalogue += site + "\r\n";
    members.push_back(
        {site + ".ini", "[SETTINGS]\r\nSITES_WEB_URL=http://site" + std::to_string(i) +
                            ".example.invalid/\r\nVERSION=" + version + "\r\nUSE_HTTP_POST=1\r\n"});
    for (const char* suffix : kSuffixes)
      members.push_back({site + " " + suffix + ".scp", Script(i) + version});
    members.push_back({site + " Cat1.cat", Categories(i)});
    members.push_back({site + " Cat2.cat", Categories(i + 1)});
  }
  members.push_back({"Sites.dat", catalogue});
  return members;
}

// The old catalogue: the same sites, as an earlier update installed them, unpacked by hand.
void WriteCurrentCatalogue(const DataPaths& paths) {
  for (const fs::path& folder : {paths.program, paths.sites, paths.updates, paths.cat})
    fs::create_directories(folder);
  for (const testing::ZipMember& m : ArchiveMembers("1")) {
    const bool category = m.name.find(".cat") != std::string::npos;
    testing::WriteBytes((category ? paths.cat : paths.sites) / m.name, m.bytes);
  }
  std::string userSites;
  for (int i = 0; i < kUserSiteCount; ++i) {
    const std::string site = "My Site " + std::to_string(i);
    userSites += site + "\r\n";
    testing::WriteBytes(paths.sites / (site + ".ini"), "[SETTINGS]\r\n");
  }
  testing::WriteBytes(paths.sites / "User_Sites.dat", userSites);
}

void BM_InstallUpdateOf2000Sites(benchmark::State& state) {
  const testing::TempDir dir;
  const DataPaths paths = DataPaths::ForHome(dir.path() / "home");
  WriteCurrentCatalogue(paths);
  const fs::path archive = dir.path() / "tvsites.zip";
  testing::WriteZip(archive, ArchiveMembers("2"));
  const Settings settings;
  testing::ScriptedPrompter prompter;
  NoView view;
  for (auto _ : state) {
    state.PauseTiming();
    // What the desktop removes on a thread of its own after the update.
    RemoveOldCatalogues(paths);
    fs::copy_file(archive, paths.updates / kUpdateArchiveName,
                  fs::copy_options::overwrite_existing);
    DataFileUpdate update(paths, settings, prompter);
    state.ResumeTiming();
    if (!update.Install(view) || !update.UpdateDone()) {
      state.SkipWithError("the update was not installed");
      break;
    }
  }
  state.counters["files"] = static_cast<double>(kSiteCount * 8 + 1);
}
BENCHMARK(BM_InstallUpdateOf2000Sites)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
