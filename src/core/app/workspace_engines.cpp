#include "core/app/workspace.hpp"

namespace tavrisk {

void Workspace::LoadCatalogueAtStartup() {}

void Workspace::SelectFirstSiteIfNone() {}

bool Workspace::SaveSite() {
  flags.EngineChanged = false;
  return true;
}

void Workspace::ReadSimtelPassword() {}

void Workspace::WriteSimtelPassword() {}

}  // namespace tavrisk
