#pragma once
// The result of a submission run as JSON, for the scripts of a release pipeline.

#include <string>

#include "run/submission_run.hpp"

namespace tavrisk::cli {

// {"application", "outcome": "completed"|"cancelled"|"stopped", "stopReason" (the message of a
// stopped run, else ""), "notBooked" (the sites a stopped run posted whose booking could not
// be written), "preview", "report" ("" when no main report was written), "posted",
// "failed", "skipped", "sites": [{"site", "result": "posted"|"failed"|"skipped", "reason",
// "steps": [{"step", "ok", "detail"}]}]}; texts in UTF-8.
// A text of the data files' code page (cp1252) as a JSON string, in UTF-8.
[[nodiscard]] std::string JsonString(const std::string& text);

[[nodiscard]] std::string RunResultJson(const std::string& application, const RunResult& result,
                                        bool preview);

}  // namespace tavrisk::cli
