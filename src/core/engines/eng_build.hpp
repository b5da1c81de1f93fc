#pragma once
// The single site-engine object: holds the current engine (the one the Site Builder shows
// and a run loads each site into), and expands scripts against it.

#include <string>
#include <string_view>

#include "core/app/data_paths.hpp"
#include "core/engines/script_inputs.hpp"
#include "core/engines/site_engine.hpp"

namespace tavrisk {

enum class ExpandMode { Live, Check };

class TEngBuild {
 public:
  TEngBuild(const DataPaths& paths, const ScriptInputs& inputs) : paths_(paths), inputs_(inputs) {}
  TEngBuild(const TEngBuild&) = delete;
  TEngBuild& operator=(const TEngBuild&) = delete;

  [[nodiscard]] SiteEngine& Engine() { return engine_; }
  [[nodiscard]] const SiteEngine& Engine() const { return engine_; }
  [[nodiscard]] const DataPaths& Paths() const { return paths_; }

  // Replaces every %NAME% variable. On failure returns the input unchanged and sets
  // ScriptError/ScriptErrorText. A Live call without a current row throws NoCurrentRow.
  [[nodiscard]] std::string ExpandScript(std::string_view text, ExpandMode mode);
  [[nodiscard]] bool ScriptError() const { return scriptError_; }
  [[nodiscard]] const std::string& ScriptErrorText() const { return scriptErrorText_; }

  // The two readings of a category line 'value">display'.
  [[nodiscard]] static std::string CategoryValue(std::string_view line);
  [[nodiscard]] static std::string CategoryDisplay(std::string_view line);

 private:
  const DataPaths& paths_;
  const ScriptInputs& inputs_;
  SiteEngine engine_;
  bool scriptError_ = false;
  std::string scriptErrorText_;
};

}  // namespace tavrisk
