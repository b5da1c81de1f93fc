/*
 * Keeps every status text and percentage in order of arrival, but only the latest bar position and
 * maximum, so a test can check the sequence and the final state once an update is over.
 */
#pragma once
// Records what the data file update shows.

#include <cstdint>
#include <string>
#include <vector>

#include "update/data_file_update.hpp"

namespace tavrisk::testing {

class RecordingUpdateView final : public UpdateView {
 public:
  void Status(const std::string& text) override { statuses.push_back(text); }
  void Bar(std::int64_t position, std::int64_t maximum) override {
    barPosition = position;
    barMaximum = maximum;
  }
  void Percent(int value) override { percents.push_back(value); }

  std::vector<std::string> statuses;
  std::vector<int> percents;
  std::int64_t barPosition = 0;
  std::int64_t barMaximum = 0;
};

}  // namespace tavrisk::testing
