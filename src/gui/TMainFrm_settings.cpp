#include "gui/TMainFrm.hpp"

namespace tavrisk::gui {

void TMainFrm::Mnu_SettingsClick() {}

}  // namespace tavrisk::gui
