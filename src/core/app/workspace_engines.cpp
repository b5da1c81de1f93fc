/*
 * Each method here passes its call straight on to siteBuilder; SaveSite hands the result back,
 * while WriteSimtelPassword drops the one it gets.
 */
#include "core/app/workspace.hpp"

namespace tavrisk {

void Workspace::LoadCatalogueAtStartup() {
  siteBuilder.LoadCatalogue();
}

void Workspace::SelectFirstSiteIfNone() {
  siteBuilder.SelectFirstSiteIfNone();
}

bool Workspace::SaveSite() {
  return siteBuilder.EB_UpdateSiteBtnClick();
}

void Workspace::ReadSimtelPassword() {
  siteBuilder.ReadSimtelPassword();
}

void Workspace::WriteSimtelPassword() {
  (void)siteBuilder.WriteSimtelPassword();
}

}  // namespace tavrisk
