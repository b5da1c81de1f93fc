/*
 * Builds the JSON text of a run's result by appending to one string. Texts in cp1252 go through
 * JsonString, which converts them to UTF-8 before QuotedUtf8 escapes them; the report path goes
 * straight to QuotedUtf8. The rows are walked twice, first for the totals and then for the site
 * objects, because the totals are written ahead of the sites.
 */
#include "cli/run_json.hpp"

#include <cstdio>

#include "common/cp1252.hpp"

namespace tavrisk::cli {

namespace {
// A UTF-8 text as a JSON string.
std::string QuotedUtf8(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace

std::string JsonString(const std::string& text) {
  return QuotedUtf8(Cp1252ToUtf8(text));
}

namespace {
// A text of the data files' code page as a JSON string.
std::string Quoted(const std::string& text) {
  return JsonString(text);
}

const char* OutcomeName(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Cancelled:
      return "cancelled";
    case RunOutcome::Stopped:
      return "stopped";
    // NotStarted shares "completed"; SubmitCommand returns before it builds JSON for such a run.
    case RunOutcome::NotStarted:
    case RunOutcome::Completed:
      break;
  }
  return "completed";
}
}  // namespace

std::string RunResultJson(const std::string& application, const RunResult& result, bool preview) {
  // Indexed by the numeric value of the row result: 0 posted, 1 failed, 2 skipped. Reordering that
  // enum would swap the totals, and a fourth value would write past the array.
  int counts[3] = {0, 0, 0};
  for (const RowOutcome& row : result.rows) ++counts[static_cast<int>(row.result)];
  std::string json = "{\n";
  json += "  \"application\": " + Quoted(application) + ",\n";
  json += std::string("  \"outcome\": \"") + OutcomeName(result.outcome) + "\",\n";
  json += "  \"stopReason\": " + Quoted(result.stopMessage) + ",\n";
  json += "  \"notBooked\": [";
  for (std::size_t i = 0; i < result.notBooked.size(); ++i)
    json += (i == 0 ? "" : ", ") + Quoted(result.notBooked[i]);
  json += "],\n";
  json += std::string("  \"preview\": ") + (preview ? "true" : "false") + ",\n";
  json += "  \"report\": " + QuotedUtf8(result.mainReport.string()) + ",\n";
  json += "  \"posted\": " + std::to_string(counts[0]) + ",\n";
  json += "  \"failed\": " + std::to_string(counts[1]) + ",\n";
  json += "  \"skipped\": " + std::to_string(counts[2]) + ",\n";
  json += "  \"sites\": [";
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    const RowOutcome& row = result.rows[i];
    json += i == 0 ? "\n" : ",\n";
    // needs_person and verdict are written only when set, so a reader must take a missing key as
    // false or empty.
    json += "    {\"site\": " + Quoted(row.site) + ", \"result\": \"" + RowResultName(row.result) +
            "\", \"reason\": " + Quoted(row.reason) +
            (row.needsPerson ? ", \"needs_person\": true" : "") + ", \"steps\": [";
    for (std::size_t s = 0; s < row.steps.size(); ++s) {
      const StepOutcome& step = row.steps[s];
      json += (s == 0 ? "" : ", ");
      json += "{\"step\": " + Quoted(step.step) + ", \"ok\": " + (step.ok ? "true" : "false") +
              ", \"detail\": " + Quoted(step.detail) +
              (step.verdict.empty() ? "" : ", \"verdict\": " + Quoted(step.verdict)) + "}";
    }
    json += "]}";
  }
  json += result.rows.empty() ? "]\n" : "\n  ]\n";
  return json + "}\n";
}

}  // namespace tavrisk::cli
