#pragma once
// What a script expansion reads at the moment of each call: the profiles as the user sees
// them (unsaved edits included), the row being posted, and the clock.

#include <stdexcept>
#include <utility>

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

// The profiles and clock of other inputs, with a row of its own: the row a run posts, or
// the row a command names.
class RowScriptInputs final : public ScriptInputs {
 public:
  RowScriptInputs(const ScriptInputs& profiles, SiteRow row)
      : profiles_(profiles), row_(std::move(row)) {}
  [[nodiscard]] const CompanyInfo& Company() const override { return profiles_.Company(); }
  [[nodiscard]] const AppInfo& App() const override { return profiles_.App(); }
  [[nodiscard]] const SiteRow& CurrentRow() const override { return row_; }
  [[nodiscard]] const Clock& Time() const override { return profiles_.Time(); }

 private:
  const ScriptInputs& profiles_;
  SiteRow row_;
};

}  // namespace tavrisk
