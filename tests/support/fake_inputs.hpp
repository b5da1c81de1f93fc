#pragma once
// Script inputs held in plain fields, for tests that expand scripts or need a TEngBuild.

#include <optional>

#include "engines/script_inputs.hpp"

namespace tavrisk::testing {

class FakeInputs final : public ScriptInputs {
 public:
  CompanyInfo company;
  AppInfo app;
  std::optional<SiteRow> row;  // none: a live expansion that needs it fails through
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 0}, "d/M/yy", "HH:mm:ss"};

  [[nodiscard]] const CompanyInfo& Company() const override { return company; }
  [[nodiscard]] const AppInfo& App() const override { return app; }
  [[nodiscard]] const SiteRow& CurrentRow() const override {
    if (!row) throw NoCurrentRow();
    return *row;
  }
  [[nodiscard]] const Clock& Time() const override { return clock; }
};

}  // namespace tavrisk::testing
