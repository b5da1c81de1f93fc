#pragma once
// Errors of reading and writing data files, naming the file and the system's reason.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tavrisk {

// A file that could not be read or written; path() is the file as the caller named it.
class FileError : public std::runtime_error {
 public:
  FileError(const std::filesystem::path& path, const std::string& message)
      : std::runtime_error(message), path_(path) {}
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A file that could not be written. what() names the file and, when known, the system's
// reason: "Unable to write the file /x/settings.dat: No space left on device".
class FileWriteError : public FileError {
 public:
  explicit FileWriteError(const std::filesystem::path& path);
  FileWriteError(const std::filesystem::path& path, int errorNumber);
  // The system's errno for the failure; 0 when the file was refused for a reason of ours.
  [[nodiscard]] int errorNumber() const { return errorNumber_; }

 private:
  int errorNumber_ = 0;
};

// A data file too large to be one of ours: "The file <name> is too large to read."
class FileReadError : public FileError {
 public:
  explicit FileReadError(const std::filesystem::path& path);
  // A file that could not be read: "Unable to read the file /x/app.zip: No such file or
  // directory", without the reason when errorNumber is 0.
  FileReadError(const std::filesystem::path& path, int errorNumber);
  // The same with the reason in words: "Unable to read the file /x/a.ini: <reason>".
  FileReadError(const std::filesystem::path& path, const std::string& reason);
};

// The system's description of an errno value, in English whatever the locale.
[[nodiscard]] std::string SystemReason(int errorNumber);

}  // namespace tavrisk
