// The FTP step of a row: up to FTPRetries + 1 attempts, each logging on, preparing the archive
// (copied or zipped, with an 8+3 name when the site wants one), building the added text file
// from the site's FTP script, and sending and checking each file. The session part turns the
// client's trail into transfer-list lines and the failure state the step and the run read.

#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/cp1252.hpp"
#include "common/file_names.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"
#include "common/user_text.hpp"
#include "common/zip_file.hpp"
#include "engines/simtel_password.hpp"
#include "run/listing_size.hpp"
#include "run/site_job.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
constexpr const char* kParseTempFile = "FTP_Parse_Temp.tmp";
constexpr const char* kOwnArchiveFolder = ".tvupload";

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The extension of a name with its dot, "" when it has none.
std::string Extension(const std::string& name) {
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A reply line of the server: its three-digit code, 0 for a continuation line.
int ReplyCode(const std::string& line) {
  if (line.size() < 3) return 0;
  for (std::size_t i = 0; i < 3; ++i)
    if (line[i] < '0' || line[i] > '9') return 0;
  return std::stoi(line.substr(0, 3));
}

std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return error ? 0 : size;
}
}  // namespace

// The session's handlers of the FTP client's events.
class SiteJob::FtpSessionEvents final : public FtpEvents {
 public:
  explicit FtpSessionEvents(SiteJob& job) : job_(job) {}

  void Trail(FtpDirection direction, const std::string& message) override {
    if (message == "Disconnected.") job_.clients_.ftp.Abort();
    // The client library's own notes (connection caches, addresses) are no protocol trail.
    if (direction == FtpDirection::Information) return;
    std::string line;
    switch (direction) {
      case FtpDirection::Client:
        line = "CLIENT: ";
        break;
      case FtpDirection::Server:
        line = "SERVER: ";
        break;
      case FtpDirection::Information:
        line = "INFO: ";
        break;
    }
    if (direction == FtpDirection::Client && message.rfind("PASS ", 0) == 0)
      line += "PASS " + std::string(message.size() - 5, '*');
    else
      line += message;
    if (direction == FtpDirection::Server) Judge(ReplyCode(message));
    job_.AddTransferLog(line);
  }

  void Error(int code, const std::string& text) override {
    job_.AddTransferLog("ERR Event: " + std::to_string(code) + text);
    job_.display_.ftpStatus = UserText("FTP Error");
    job_.Show();
    if (code == 421 || code == 301 || code == 302) job_.uploadFailed_ = true;
    // The same key, password or user would be refused again: no further attempt.
    if (code == kHostKeyRefusedCode || code == kLogonRefusedCode) {
      job_.uploadFailed_ = true;
      job_.Abandon(text);
    }
  }

  void TransferStarted() override {
    job_.AddTransferLog("TRANSFER BEGIN.");
    job_.display_.ftpStatus = UserText("Starting Transfer");
    job_.Show();
  }
  void TransferProgress(std::uint64_t bytes) override {
    job_.display_.ftpStatus = FillText(UserText("Bytes Transfered: %1"), {std::to_string(bytes)});
    job_.display_.bytes = bytes;
    job_.Show();
  }
  void TransferEnded() override {
    job_.bytesSent_ += job_.display_.bytes;
    job_.AddTransferLog("TRANSFER END.");
  }

  void DirectoryEntry(const std::string& entry) override {
    job_.display_.ftpStatus = UserText("Getting Directory Info");
    job_.Show();
    if (const std::optional<std::uintmax_t> size = ListedFileSize(entry, job_.remoteFile_))
      job_.remoteFileSize_ = *size;
  }

 private:
  // Replies that abandon the site at once.
  void Judge(int code) {
    if (code == 530) {
      job_.uploadFailed_ = true;
      if (IsSimtelSite(job_.site_))
        job_.Abandon(
            "Password not accepted. Simtel changes the password from time to time.  Please "
            "visit http://" +
            job_.context_.settings.SimtelUploadHost + "/uplsub.html to get a new password.");
      else
        job_.Abandon("Unable to Log in.");
      return;
    }
    if (job_.uploadFailed_) return;
    const char* reason = nullptr;
    if (code == 452) reason = "Insufficient disk spoace on remote system.";
    if (code == 550) reason = "FTP Access Denied.";
    if (code == 553) reason = "Overwrite permission not allowed.  Rename your file.";
    if (!reason) return;
    job_.uploadFailed_ = true;
    job_.Abandon(reason);
  }

  SiteJob& job_;
};

void SiteJob::FtpStep() {
  display_.step = "FTP";
  display_.bytes = 0;
  StartLamp(&SiteProgress::ftpLamp);
  BeginPage("FTP");
  ClearTransferLog();
  int failures = 0;
  while (true) {
    const bool uploaded = FtpUploadAttempt();
    // Each attempt's session ends with it: the next attempt, and the next site, start on a
    // connection of their own, never on one the server may have timed out meanwhile.
    FtpSessionEvents events(*this);
    clients_.ftp.Logoff(events, clients_.pump);
    if (uploaded) break;
    ++failures;
    if (failures > context_.settings.FTPRetries || StopRequested()) {
      siteOk_ = false;
      break;
    }
  }
  ftpActive_ = false;
  if (!siteOk_)
    NoteStepFailure("FTP", engine_.FTP_SERVER, abandoned_ ? abandonReason_ : lastFtpError_);
  // The server's replies are shown as text, whatever they hold.
  for (const std::string& line : transferLog_) AddLogLine(EscapeHtml(line));
  SavePage("FTP");
  if (!siteOk_ && stepError_.empty()) stepError_ = abandoned_ ? abandonReason_ : lastFtpError_;
  NoteStepRun("FTP", siteOk_, engine_.FTP_SERVER);
}

bool SiteJob::FtpUploadAttempt() {
  const SiteEngine& engine = engine_;
  FtpSessionEvents events(*this);
  uploadFailed_ = false;
  lastFtpError_.clear();
  remoteFileSize_ = 0;
  remoteFile_.clear();
  clients_.ftp.Logoff(events, clients_.pump);
  display_.ftpStatus = FillText(UserText("logging on to %1"), {site_});
  Show();

  ftpActive_ = true;
  const Settings& settings = context_.settings;
  const FtpLogon logon{engine.FTP_SERVER,
                       ExpandOrTyped(engine.LOGIN_NAME),
                       ExpandOrTyped(engine.LOGIN_PASSWORD),
                       settings.FTPPassiveMode,
                       engine.FTP_TLS,
                       settings.CAFile,
                       settings.HTTPTimeOut,
                       settings.TransferTimeLimit,
                       ExpandOrTyped(engine.SFTP_KEY_FILE),
                       context_.knownHosts.string(),
                       context_.hostKeys,
                       site_};
  if (const FtpResult result = clients_.ftp.Logon(logon, events, clients_.pump); !result.ok) {
    lastFtpError_ = result.message;
    uploadFailed_ = true;
    AddTransferLog("[Unable To Connect.]");
  }
  if (uploadFailed_) return false;

  std::string remotePath = engine.REMOTE_PATH;
  if (!remotePath.empty() && remotePath.front() == '\\') remotePath.erase(0, 1);
  remotePath = ExpandOrTyped(remotePath);
  std::string addedProblem;
  const bool added = BuildAddedTextFile(addedProblem);
  // The site's script asks for the file: the upload is not whole without it.
  if (!addedProblem.empty()) {
    lastFtpError_ = std::move(addedProblem);
    AddTransferLog(lastFtpError_);
    return false;
  }

  const AppInfo& app = context_.app;
  const fs::path archive(Cp1252ToUtf8(app.PATH));
  const std::string archiveName = FileNameOf(app.PATH);
  const bool readyZip = Upper(Extension(archiveName)) == ".ZIP";
  const std::string filesFolder = Utf8ToCp1252(workFolder_.string()) + "/";
  const auto sendText = [&] {
    const std::string remote = remotePath + addedTextFileName_;
    AddTransferLog("Sending File -> " + remote);
    const fs::path local = workFolder_ / Cp1252ToUtf8(addedTextFileName_);
    expectedUploadSize_ = SizeOf(local);
    if (SendOneFile(local, remote, FtpTransferMode::Ascii)) {
      AddRunLog(UploadedLine(addedTextFileName_));
      return true;
    }
    AddTransferLog("ERROR SENDING FILE -> " + remote);
    clients_.ftp.Logoff(events, clients_.pump);
    return false;
  };

  if (readyZip || engine.USE_ZIP_FILE) {
    std::string zipName;
    if (!readyZip) {
      zipName =
          engine.USE_8X3_FILENAME
              ? app.CHAR8 + ".zip"
              : archiveName.substr(0, archiveName.size() - Extension(archiveName).size()) + ".zip";
    } else {
      zipName = archiveName;
    }
    if (!IsValidFileStem(zipName)) {
      lastFtpError_ = "the archive name " + zipName + " cannot be used";
      return false;
    }
    const bool textInZip =
        engine.addedText == AddedTextChoice::IncludeInZip && !addedTextFileName_.empty();
    fs::path zip;
    bool ownCopy = false;  // the copy of the application's own archive, gone after the attempt
    struct RemoveOwnCopy {
      const fs::path& folder;
      const bool& own;
      ~RemoveOwnCopy() {
        std::error_code ignored;
        if (own) fs::remove_all(folder / kOwnArchiveFolder, ignored);
      }
    } removeOwnCopy{workFolder_, ownCopy};
    if (!SharedArchive(zipName, archive, readyZip, textInZip, zip, ownCopy)) return false;
    std::error_code missing;
    if (textInZip) {
      const fs::path text = workFolder_ / Cp1252ToUtf8(addedTextFileName_);
      if (fs::exists(text, missing)) {
        AddTransferLog("Adding To Zip File: " + filesFolder + addedTextFileName_);
        try {
          AddFileToZip(zip, text);
        } catch (const std::exception& error) {
          AddTransferLog(error.what());
        }
      }
    }
    expectedUploadSize_ = SizeOf(zip);
    const std::string remote = remotePath + zipName;
    AddTransferLog("Sending File -> " + remote);
    if (!SendOneFile(zip, remote, FtpTransferMode::Binary)) {
      AddTransferLog("ERROR SENDING FILE -> " + remote);
      clients_.ftp.Logoff(events, clients_.pump);
      return false;
    }
    AddRunLog(UploadedLine(zipName));
    if (!addedTextFileName_.empty() && added && engine.addedText != AddedTextChoice::IncludeInZip)
      return sendText();
    return true;
  }

  const std::string remote =
      remotePath + (engine.USE_8X3_FILENAME ? app.CHAR8 + Extension(app.FILENAME) : app.FILENAME);
  AddTransferLog("Sending File -> " + remote);
  expectedUploadSize_ = SizeOf(archive);
  if (!SendOneFile(archive, remote, FtpTransferMode::Binary)) {
    AddTransferLog("ERROR SENDING FILE -> " + remote);
    clients_.ftp.Logoff(events, clients_.pump);
    return false;
  }
  AddRunLog(UploadedLine(remote));
  if (!addedTextFileName_.empty() && added) return sendText();
  return true;
}

void SiteJob::LogPreparing(bool readyZip, const fs::path& folder, const std::string& zipName) {
  AddTransferLog((readyZip ? "Prepairing Zip File: " : "Zipping File: ") +
                 Utf8ToCp1252(folder.string()) + "/" + zipName);
}

bool SiteJob::SharedArchive(const std::string& zipName, const fs::path& archive, bool readyZip,
                            bool textInZip, fs::path& zip, bool& ownCopy) {
  // The archive built once for the run is sent as it is; a row that adds its text file to
  // it sends a copy of its own.
  const fs::path shared = context_.archives->PathOf(zipName);
  zip = shared;
  if (textInZip) {
    zip = workFolder_ / Cp1252ToUtf8(zipName);
    // The application's archive may be that very file: adding the text file would change it.
    // The copy sent then goes into a folder of its own under the same name, removed after
    // the attempt.
    std::error_code notSame;
    if (fs::equivalent(archive, zip, notSame)) {
      fs::create_directory(workFolder_ / kOwnArchiveFolder, notSame);
      zip = workFolder_ / kOwnArchiveFolder / Cp1252ToUtf8(zipName);
      ownCopy = true;
    }
  }
  // The line names the folder the user finds the archive in after the run.
  LogPreparing(readyZip, textInZip ? workFolder_ : context_.archives->LeftIn(), zipName);
  try {
    (void)context_.archives->Get(zipName, archive, readyZip);
    if (textInZip) fs::copy_file(shared, zip, fs::copy_options::overwrite_existing);
  } catch (const std::exception& error) {
    AddTransferLog(error.what());
    lastFtpError_ = "the archive " + zipName + " could not be prepared";
    return false;
  }
  return true;
}

std::string SiteJob::UploadedLine(const std::string& file) const {
  return (context_.preview ? "Would upload " : "Uploaded ") + file + " to " + site_;
}

bool SiteJob::SendOneFile(const fs::path& local, const std::string& remote, FtpTransferMode mode) {
  const std::string& site = site_;
  FtpSessionEvents events(*this);
  uploadFailed_ = false;
  remoteFile_ = remote;
  if (const FtpResult result = clients_.ftp.Upload(local, remote, mode, events, clients_.pump);
      !result.ok) {
    lastFtpError_ = result.message;
    uploadFailed_ = true;
    AddTransferLog("EXCEPTION: " + result.message);
  }
  const FtpResult listing = clients_.ftp.LongList(remote, events, clients_.pump);
  const bool simtel = IsSimtelSite(site);
  if (!listing.ok) {
    if (lastFtpError_.empty()) lastFtpError_ = listing.message;
    if (!simtel) {
      AddRunLog(site + " -> --FTP error: " + lastFtpError_);
    } else if (lastFtpError_.find("(Overwrite)") != std::string::npos) {
      AddRunLog(site + " -> FTP error: " + lastFtpError_);
      AddRunLog("Please e-mail " + context_.settings.SimtelMaintainer +
                " asking for this file to be removed.");
      simtelRefused_ = true;
    }
    uploadFailed_ = true;
    return false;
  }
  if (simtel && !uploadFailed_ && remoteFileSize_ != expectedUploadSize_) {
    uploadFailed_ = true;
    simtelRefused_ = true;
    lastFtpError_ = "Upload failed integrity check. Filesize mismatch.  Please e-mail " +
                    context_.settings.SimtelMaintainer +
                    " asking that the incomplete file be deleted and try again upon "
                    "confirmation.";
  }
  if (uploadFailed_) {
    AddRunLog(site + " -> FTP error: " + lastFtpError_);
    return false;
  }
  return true;
}

bool SiteJob::BuildAddedTextFile(std::string& problem) {
  const SiteEngine& engine = engine_;
  addedTextFileName_.clear();
  (void)DeleteFileIfPresent(workFolder_ / kParseTempFile);
  const std::string& script = engine.Script(ScriptKind::FtpNew);
  if (script.empty()) return true;
  std::string text;
  std::string name;
  try {
    const ScriptExpansion body =
        TEngBuild::ExpandScript(script, ExpandMode::Live, inputs_, engine_);
    if (body.scriptError) return false;
    if (body.text.empty()) return true;
    text = body.text;
    const ScriptExpansion fileName =
        TEngBuild::ExpandScript(engine.FTP_FILENAME, ExpandMode::Live, inputs_, engine_);
    if (fileName.scriptError) return false;
    name = fileName.text;
  } catch (const std::exception&) {
    return false;
  }
  if (name.empty()) return true;
  // The name comes from the site's engine: it names a file of the files folder only.
  if (!IsValidFileStem(name)) {
    problem = FillText(UserText("the added text file name %1 cannot be used"), {name});
    return false;
  }
  addedTextFileName_ = name;
  const fs::path target = workFolder_ / Cp1252ToUtf8(name);
  (void)DeleteFileIfPresent(target);
  const fs::path temp = workFolder_ / kParseTempFile;
  try {
    WriteLines(temp, SplitLines(text));
  } catch (const std::exception& error) {
    problem =
        FillText(UserText("the added text file %1 could not be made: %2"), {name, error.what()});
    return false;
  }
  std::error_code error;
  fs::rename(temp, target, error);
  if (error) {
    problem = FillText(UserText("the added text file %1 could not be made: %2"),
                       {name, SystemReason(error.value())});
    return false;
  }
  return true;
}

}  // namespace tavrisk
