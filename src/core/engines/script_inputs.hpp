#pragma once
// What a script expansion reads at the moment of each call: the profiles as the user sees
// them (unsaved edits included), the row being posted, and the clock.

#include <stdexcept>

#include "common/clock.hpp"
#include "engines/site_row.hpp"
#include "profiles/app_info.hpp"
#include "profiles/company_info.hpp"

namespace tavrisk {

// The row of a live expansion does not exist.
class NoCurrentRow : public std::runtime_error {
 public:
  NoCurrentRow() : std::runtime_error("No site-list row is being posted.") {}
};

class ScriptInputs {
 public:
  virtual ~ScriptInputs() = default;
  [[nodiscard]] virtual const CompanyInfo& Company() const = 0;
  [[nodiscard]] virtual const AppInfo& App() const = 0;
  // The site-list row being posted; throws NoCurrentRow when there is none.
  [[nodiscard]] virtual const SiteRow& CurrentRow() const = 0;
  [[nodiscard]] virtual const Clock& Time() const = 0;
};

}  // namespace tavrisk
