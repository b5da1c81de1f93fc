/*
 * Finds out whether an application is listed on the sites of its rows, by fetching each listing
 * page and looking for a text in it. ListingTargets picks the rows and expands their URL and text
 * from the site engine; CheckListings fetches the pages on several threads and gives each a state;
 * KeepListingChecks and ListingCheckLine store and word the answers. Page and wanted text both go
 * through PageText, so case, tags and spacing do not count. Failures become text in the results,
 * so one bad site does not stop the others.
 */
#include "run/listing_check.hpp"

#include <algorithm>
#include <atomic>
#include <thread>

#include "common/cp1252.hpp"
#include "common/text_utils.hpp"
#include "common/user_text.hpp"
#include "engines/eng_build.hpp"
#include "history/run_history.hpp"
#include "run/run_recorder.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {

namespace {

// The checks run on worker threads that have no pending work of their own to run while they wait.
class NoWaitPump final : public Pump {
 public:
  void RunPending() override {}
};

class QuietEvents final : public HttpEvents {
 public:
  void Sending() override {}
  void Progress(std::uint64_t /*bytes*/) override {}
};

// A page is read up to this many bytes: a listing is near its top.
constexpr std::size_t kMaxListingPageBytes = 2 * 1024 * 1024;
// A page and its reply are small, as a post's: ten time-outs at most, the longest transfer
// the most.
constexpr int kListingDeadlineTimeOuts = 10;

// problem is written only on failure, so it has to be empty on entry. An empty result alone does
// not mean an error.
std::string Expanded(const std::string& script, const SiteEngine& engine,
                     const ScriptInputs& inputs, const char* key, std::string& problem) {
  const ScriptExpansion expansion =
      TEngBuild::ExpandScript(script, ExpandMode::Live, inputs, engine);
  if (expansion.scriptError) {
    problem = std::string("the site engine's ") + key + " could not be expanded (" +
              expansion.scriptErrorText + ")";
    return {};
  }
  return TrimSpaces(expansion.text);
}

// The state starts as kUnreachable and changes only when the reply settles the matter: a 403 or
// 500 keeps it, with the status in detail. Exceptions from the client are caught here, because one
// that left a worker thread would end the program.
ListingCheck CheckOne(HttpClient& client, const ListingTarget& target, const Settings& settings) {
  ListingCheck check{target.site, {}, {}, kUnreachable, {}, target.url};
  HttpRequest request;
  request.method = HttpMethod::Get;
  request.url = target.url;
  request.timeoutSeconds = settings.HTTPTimeOut;
  request.deadlineSeconds =
      std::min(settings.TransferTimeLimit, kListingDeadlineTimeOuts * settings.HTTPTimeOut);
  request.allowHttps = true;  // a page is only read: nothing of the user's goes out
  request.caFile = settings.CAFile;
  request.proxy = SettingsProxy(settings);
  request.maxReplyBytes = kMaxListingPageBytes;
  QuietEvents events;
  NoWaitPump pump;
  HttpReply reply;
  try {
    reply = client.Send(request, events, pump);
  } catch (const std::exception& error) {
    check.detail = error.what();
    return check;
  }
  if (!reply.ok) {
    check.detail = reply.error;
    return check;
  }
  check.detail = "HTTP " + std::to_string(reply.status) +
                 (reply.reason.empty() ? std::string() : " " + reply.reason);
  if (reply.status == 404 || reply.status == 410) {
    check.state = kNotListed;
  } else if (reply.status >= 200 && reply.status < 300) {
    // An empty wanted text would be found in every page, so it counts as not listed.
    const std::string wanted = PageText(target.text);
    check.state = !wanted.empty() && PageText(reply.body).find(wanted) != std::string::npos
                      ? kListed
                      : kNotListed;
  }
  return check;
}

}  // namespace

bool ListingTargetOf(const SiteEngine& engine, const SiteRow& row, const ScriptInputs& inputs,
                     ListingTarget& target, std::string& problem) {
  if (TrimSpaces(engine.LISTING_URL).empty()) {
    problem = UserText("the site engine has no LISTING_URL");
    return false;
  }
  const RowScriptInputs rowInputs(inputs, row);
  target.site = row.Site;
  // problem tells the two expansions apart from success, so the caller passes it in empty.
  target.url = Expanded(engine.LISTING_URL, engine, rowInputs, "LISTING_URL", problem);
  if (!problem.empty()) return false;
  target.text = Expanded(engine.LISTING_TEXT.empty() ? "%APPNAME%" : engine.LISTING_TEXT, engine,
                         rowInputs, "LISTING_TEXT", problem);
  return problem.empty();
}

std::vector<ListingTarget> ListingTargets(const std::vector<SiteRow>& rows,
                                          const SiteBuilder& builder, const ScriptInputs& inputs,
                                          std::vector<std::string>& notChecked) {
  std::vector<ListingTarget> targets;
  for (const SiteRow& row : rows) {
    const bool posted = !row.LastPost.empty() && row.LastPost != "Unknown";
    if (!row.P && !posted) continue;
    std::string problem;
    ListingTarget target;
    // Caught for each row, so an engine that cannot be read costs only its own check and is named
    // in notChecked.
    try {
      const auto read = builder.ReadSiteSettingsOnly(row.Site);
      if (!read) continue;  // no engine of that name
      if (ListingTargetOf(read->engine, row, inputs, target, problem)) {
        targets.push_back(std::move(target));
        continue;
      }
    } catch (const std::exception& error) {
      problem = error.what();
    }
    notChecked.push_back(FillText(UserText("%1: not checked, %2"), {row.Site, problem}));
  }
  return targets;
}

// Returns an empty string once the checks are stored, otherwise the reason. It does not throw
// standard exceptions, so the answers can still be shown.
std::string KeepListingChecks(const std::filesystem::path& historyFile,
                              const std::vector<ListingCheck>& checks) {
  try {
    RunHistory(historyFile, RunHistory::Access::Write).AddListingChecks(checks);
    return {};
  } catch (const std::exception& error) {
    return std::string(error.what()) + " - the answers are not kept";
  }
}

std::string ListingCheckLine(const ListingCheck& check) {
  return FillText(UserText("%1: %2 (%3, %4)"), {check.site, check.state, check.detail, check.url});
}

// Reduces a page to its visible text in folded case, with each run of blanks as one space. For
// example, "<b>My&nbsp; App</b>" gives "my app": the first tag adds nothing, the entity and the
// space after it make one blank, and the last one is cut.
std::string PageText(std::string_view html) {
  std::string text;
  text.reserve(html.size());
  // Starting as if after a space drops blanks at the beginning.
  bool space = true;
  const auto add = [&](char c) {
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
    if (blank) {
      if (!space) text += ' ';
      space = true;
      return;
    }
    text += FoldCase(c);
    space = false;
  };
  const auto startsAt = [&](std::size_t at, std::string_view word) {
    return html.size() - at >= word.size() && EqualsIgnoreCase(html.substr(at, word.size()), word);
  };
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      // A comment, a script or a style holds no text a reader sees.
      std::string_view end = ">";
      if (startsAt(i, "<!--")) end = "-->";
      if (startsAt(i, "<script")) end = "</script>";
      if (startsAt(i, "<style")) end = "</style>";
      const std::size_t close = [&] {
        for (std::size_t j = i + 1; j + end.size() <= html.size(); ++j)
          if (EqualsIgnoreCase(html.substr(j, end.size()), end)) return j + end.size();
        // Without its end mark, a tag, comment or script takes the rest of the page with it.
        return html.size();
      }();
      // A tag counts as a blank, so the cells "<td>A</td><td>B</td>" give "a b" and not "ab".
      add(' ');
      i = close;
      continue;
    }
    if (html[i] == '&') {
      static constexpr std::pair<std::string_view, char> kEntities[] = {
          {"&amp;", '&'},  {"&lt;", '<'},    {"&gt;", '>'},  {"&quot;", '"'},
          {"&#39;", '\''}, {"&apos;", '\''}, {"&nbsp;", ' '}};
      const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                       [&](const auto& e) { return startsAt(i, e.first); });
      if (entity != std::end(kEntities)) {
        add(entity->second);
        // Steps over the whole entity, so "&amp;lt;" gives "&lt;" and is not decoded again. An
        // unknown entity stays as written.
        i += entity->first.size();
        continue;
      }
    }
    add(html[i]);
    ++i;
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::vector<ListingCheck> CheckListings(const std::vector<ListingTarget>& targets,
                                        const std::string& application, const Settings& settings,
                                        ClientFactory& clients, int atOnce, const Clock& clock) {
  std::vector<ListingCheck> checks(targets.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&](HttpClient* client) {
    // Each index is handed out once, so a worker writes only its own slot and needs no lock. The
    // results keep the order of the targets.
    for (std::size_t i = next++; i < targets.size(); i = next++)
      checks[i] = CheckOne(*client, targets[i], settings);
  };
  // Three targets with atOnce 8 take three threads, atOnce 0 still takes one, and no targets take
  // none.
  const std::size_t threads =
      std::min<std::size_t>(targets.size(), static_cast<std::size_t>(std::max(1, atOnce)));
  std::vector<std::unique_ptr<HttpClient>> owned;
  for (std::size_t t = 0; t < threads; ++t) owned.push_back(clients.NewHttpClient());
  {
    // Leaving this block joins the threads, so all checks are complete before the loop below. The
    // clients are declared outside it and outlive their workers.
    std::vector<std::jthread> workers;
    for (std::size_t t = 0; t < threads; ++t) workers.emplace_back(work, owned[t].get());
  }
  const std::string now = HistoryTime(clock.Now());
  for (ListingCheck& check : checks) {
    check.application = application;
    check.checked = now;
  }
  return checks;
}

}  // namespace tavrisk
