#pragma once
// The main window's unsaved-change flags.

namespace tavrisk {

struct ChangeFlags {
  bool CompanyChanged = false;
  bool AppChanged = false;
  bool SiteListChanged = false;
  bool EngineChanged = false;
  // Anything changed and not saved.
  [[nodiscard]] bool Any() const {
    return CompanyChanged || AppChanged || SiteListChanged || EngineChanged;
  }
};

}  // namespace tavrisk
