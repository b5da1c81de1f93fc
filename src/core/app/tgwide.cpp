/*
 * Derives the data paths from one folder, hands them to the site-engine object and, when asked,
 * makes the folders on disk, stopping at the first that fails and returning its message.
 */
#include "app/tgwide.hpp"

#include "common/cp1252.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

// engBuild_ is built from paths_, so paths_ must stay declared before it in the class.
TGWide::TGWide(const fs::path& programFolder, UserStore store, const ScriptInputs& inputs)
    : paths_(DataPaths::ForHome(programFolder)),
      store_(std::move(store)),
      engBuild_(paths_, inputs) {}

std::string TGWide::CreateDataFolders() const {
  const auto make = [](const fs::path& folder, bool withParents) -> std::string {
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error))
      error = std::make_error_code(std::errc::not_a_directory);
    else if (withParents)
      fs::create_directories(folder, error);
    else
      fs::create_directory(folder, error);
    // A folder that already exists is no error, so repeated calls succeed.
    if (!error && fs::is_directory(folder, error)) return {};
    if (!error) error = std::make_error_code(std::errc::not_a_directory);
    return FillText(UserText("The folder %1 cannot be made: %2"),
                    {Utf8ToCp1252(folder.string()), Utf8ToCp1252(error.message())});
  };
  if (std::string problem = make(paths_.program, true); !problem.empty()) return problem;
  // These are made without parents, so a folder lying inside another must come after it in this
  // list.
  for (const fs::path* folder : {&paths_.data, &paths_.companies, &paths_.cat, &paths_.sites,
                                 &paths_.updates, &paths_.files, &paths_.reports, &paths_.images})
    if (std::string problem = make(*folder, false); !problem.empty()) return problem;
  return {};
}

}  // namespace tavrisk
