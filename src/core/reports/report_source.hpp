#pragma once
// What the report writer reads from the main window at the moment it writes a page.

#include <string>
#include <vector>

namespace tavrisk {

class ReportSource {
 public:
  virtual ~ReportSource() = default;
  // The name in the application box, in the data files' code page.
  [[nodiscard]] virtual std::string ApplicationName() const = 0;
  // The Submit tab's run log, in order.
  [[nodiscard]] virtual std::vector<std::string> RunLog() const = 0;
};

}  // namespace tavrisk
