#pragma once
// Settings files of sections and key=value lines, read and written as the Windows profile
// functions do: sections and keys compare without regard to case, the first of duplicate
// entries counts, a missing key gives its default, booleans are written "1"/"0" and read as
// true for any non-zero number, and lines we do not know are kept as they stand.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_file.hpp"

namespace tavrisk {

class IniFile {
 public:
  IniFile() = default;
  // A missing file gives an empty document; one that cannot be read throws FileReadError.
  [[nodiscard]] static IniFile Load(const std::filesystem::path& path);
  [[nodiscard]] static IniFile Parse(std::string_view text);

  [[nodiscard]] bool HasKey(std::string_view section, std::string_view key) const;
  [[nodiscard]] std::string ReadString(std::string_view section, std::string_view key,
                                       std::string_view fallback = {}) const;
  // A value that is not a whole decimal number gives the fallback.
  [[nodiscard]] int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  [[nodiscard]] bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  // The sections' names in file order, each once.
  [[nodiscard]] std::vector<std::string> SectionNames() const;

  // A line break in the section, key or value is written as one blank.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  // Removes the section with all its lines; false when there is none.
  bool EraseSection(std::string_view section);

  // The whole document as CR LF lines.
  [[nodiscard]] std::string ToText() const;
  // Written whole; throws FileWriteError. Private: a new file only its owner can read.
  void Save(const std::filesystem::path& path, NewFileMode mode = NewFileMode::Default) const;

 private:
  struct Line {
    std::string key;  // empty for a line that is not key=value
    std::string value;
    std::string raw;  // the line as read, for lines we keep untouched
  };
  struct Section {
    std::string name;
    std::vector<Line> lines;
  };

  [[nodiscard]] const Line* Find(std::string_view section, std::string_view key) const;
  Section& SectionFor(std::string_view section);

  std::vector<Line> preamble_;
  std::vector<Section> sections_;
};

}  // namespace tavrisk
