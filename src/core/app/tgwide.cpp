#include "core/app/tgwide.hpp"

#include "core/common/cp1252.hpp"
#include "core/common/file_names.hpp"
#include "core/common/name_list.hpp"
#include "core/common/text_file.hpp"
#include "core/profiles/profile_files.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

TGWide::TGWide(const fs::path& programFolder, UserStore store, const ScriptInputs& inputs)
    : paths_(DataPaths::ForHome(programFolder)),
      store_(std::move(store)),
      engBuild_(paths_, inputs) {}

void TGWide::CreateDataFolders() const {
  for (const fs::path* folder : {&paths_.data, &paths_.companies, &paths_.cat, &paths_.sites,
                                 &paths_.updates, &paths_.files, &paths_.reports, &paths_.images}) {
    std::error_code error;
    fs::create_directory(*folder, error);
  }
}

void TGWide::MergeCompanyAppLists(const std::vector<std::string>& companyList) const {
  if (companyList.empty()) return;
  std::vector<std::string> merged;
  std::vector<fs::path> mergedFiles;
  for (const std::string& company : companyList) {
    if (!IsValidFileStem(company)) continue;
    const fs::path file = ResolveDataFile(paths_.data, company + " Apps.dat");
    const auto lines = ReadLines(file);
    if (!lines) continue;
    for (const std::string& line : *lines)
      if (FindIgnoringCase(merged, line) < 0) merged.push_back(line);
    mergedFiles.push_back(file);
  }
  // The old lists go only once the merged list is safely written.
  if (!merged.empty()) SaveAppList(merged);
  for (const fs::path& file : mergedFiles) DeleteFileIfPresent(file);
}

std::vector<std::string> TGWide::LoadAppList() const {
  return tavrisk::LoadAppList(paths_);
}

void TGWide::SaveAppList(const std::vector<std::string>& list) const {
  tavrisk::SaveAppList(paths_, list);
}

}  // namespace tavrisk
