#pragma once
// A data home with one application ready to submit, a workspace opened on it, and the things
// a front end lends a run: the real HTTP client, a view and dialogs that record, a pump that
// runs what a test gives it while a step waits.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/workspace.hpp"
#include "net/curl_client_factory.hpp"
#include "net/curl_ftp_client.hpp"
#include "net/curl_http_client.hpp"
#include "net/curl_smtp_client.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk::testing {

class RecordingRunView final : public RunView {
 public:
  std::vector<std::string> runLog;
  std::vector<std::string> transferLog;
  std::vector<std::string> results;  // the lines after the run log: per row, then the totals
  std::vector<RunDisplay> displays;
  int sitesTabShown = 0;

  void DisplayChanged(const RunDisplay& display) override {
    if (displays.empty() || !(displays.back() == display)) displays.push_back(display);
  }
  void RunLogAdded(const std::string& line) override { runLog.push_back(line); }
  void TransferLogAdded(const std::string& line) override { transferLog.push_back(line); }
  void RunResultAdded(const std::string& line) override { results.push_back(line); }
  void RunLogCleared() override {
    runLog.clear();
    results.clear();
  }
  void TransferLogCleared() override { transferLog.clear(); }
  void ShowSitesTab() override { ++sitesTabShown; }
};

class AnsweringRunDialogs final : public RunDialogs {
 public:
  bool confirm = true;
  std::vector<SubmissionFacts> asked;
  std::vector<std::string> opened;
  int mailSettingsAsked = 0;
  int simtelAsked = 0;

  bool ConfirmSubmission(const SubmissionFacts& facts) override {
    asked.push_back(facts);
    return confirm;
  }
  bool AskForMailSettings() override {
    ++mailSettingsAsked;
    return false;
  }
  void AskForSimtelPassword() override { ++simtelAsked; }
  void OpenReport(const std::string& fileUrl) override { opened.push_back(fileUrl); }
};

class HookPump final : public Pump {
 public:
  std::function<void()> hook;
  void RunPending() override {
    if (hook) hook();
  }
};

struct RunSite {
  std::string name;
  std::string settings;    // key lines of section SETTINGS
  std::string httpScript;  // "<site> HTTP_NEW.scp"; empty: no file
};

class RunFixture {
 public:
  TempDir dir;
  std::filesystem::path home = dir.path();
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}, "d/M/yy"};
  std::unique_ptr<Workspace> ws;
  CurlClientFactory clients;
  RecordingRunView view;
  AnsweringRunDialogs dialogs;
  HookPump pump;
  PasswordVault* vault = nullptr;    // set before Open: what opens the settings' passwords
  HostKeyTrust* hostKeys = nullptr;  // an SFTP server's new host key; none: refused

  explicit RunFixture(const std::vector<RunSite>& sites, const std::string& settings =
                                                             "SMTP=mail.test\r\nEMAIL=me@test\r\n"
                                                             "NAME=Me\r\nHTTPTimeOut=10\r\n") {
    WriteBytes(home / "companies" / "companies.dat", "Acme\r\n");
    WriteBytes(home / "companies" / "Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n");
    WriteBytes(home / "files" / "tool.zip", "PK archive");
    WriteBytes(home / "data" / "Applications.dat", "My App\r\n");
    WriteApp("");
    WriteBytes(home / "settings.dat", "[SETTINGS]\r\n" + settings);
    std::string catalogue;
    for (const RunSite& site : sites) {
      catalogue += site.name + "\r\n";
      WriteBytes(home / "sites" / (site.name + ".ini"), "[SETTINGS]\r\n" + site.settings);
      if (!site.httpScript.empty())
        WriteBytes(home / "sites" / (site.name + " HTTP_NEW.scp"), site.httpScript);
    }
    WriteBytes(home / "sites" / "Sites.dat", catalogue);
  }

  // The application profile, ready to submit; extraKeys come first, so they win over the
  // defaults of the same name.
  void WriteApp(const std::string& extraKeys) {
    WriteBytes(home / "data" / "My App.dat",
               "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n" + extraKeys +
                   "8CHAR=myapp\r\nPLATFORM=Windows 95/98\r\nDSTATUS=Author\r\n"
                   "STATUS=Shareware\r\nPATH=" +
                   (home / "files" / "tool.zip").string() + "\r\n");
  }

  void Open() {
    ws = std::make_unique<Workspace>(home, UserStore(home / "store"), prompter, clock, vault);
    if (!ws->Open()) throw std::runtime_error("start-up failed");
    prompter.log.clear();
  }

  RunResult Submit() {
    if (!ws) Open();
    return ws->Run().Submit({view, dialogs, pump, clients, 0, {}, hostKeys});
  }

  [[nodiscard]] std::string SiteList() const {
    return ReadBytes(home / "data" / "My App_SITES.dat");
  }
};

}  // namespace tavrisk::testing
