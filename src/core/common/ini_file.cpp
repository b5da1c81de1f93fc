/*
 * Parses settings text into a preamble and a list of sections, answers lookups from them and turns
 * them back into text. Each line keeps its raw form beside the key and value taken from it:
 * lookups use the pair, while ToText writes the raw form, so a change has to set both. Reads go
 * through Find, and writes go through WriteString, which gets its section from SectionFor. Changes
 * stay in memory until Save.
 */
#include "common/ini_file.hpp"

#include "common/cp1252.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"

namespace tavrisk {

namespace {
// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A line break written raw would end the line, and what follows could read back as a key
// or a section of its own; each break (CR LF, CR or LF) becomes one blank instead.
std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

IniFile IniFile::Load(const std::filesystem::path& path) {
  const auto bytes = ReadFileBytes(path);
  return bytes ? Parse(*bytes) : IniFile{};
}

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  std::vector<Line>* target = &ini.preamble_;
  for (const std::string& raw : SplitLines(text)) {
    const std::string_view trimmed = TrimWhite(raw);
    if (!trimmed.empty() && trimmed.front() == '[') {
      // "[Mail] x" has its bracket at 5, so 4 characters from index 1 give "Mail"; with no closing
      // bracket the rest of the line is the name.
      const auto close = trimmed.find(']');
      Section section;
      section.name = std::string(
          trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
      ini.sections_.push_back(std::move(section));
      // Adding a section may move the others in memory, so the pointer is taken afresh from the
      // one just added.
      target = &ini.sections_.back().lines;
      continue;
    }
    Line line;
    line.raw = raw;
    // The first '=' splits the line: "a=b=c" gives key "a" and value "b=c".
    const auto equals = raw.find('=');
    // Comments and lines without '=' keep an empty key, which lookups pass over, and still go out
    // again through raw.
    if (equals != std::string::npos && !trimmed.empty() && trimmed.front() != ';') {
      line.key = std::string(TrimWhite(std::string_view(raw).substr(0, equals)));
      line.value = std::string(TrimWhite(std::string_view(raw).substr(equals + 1)));
    }
    target->push_back(std::move(line));
  }
  return ini;
}

const IniFile::Line* IniFile::Find(std::string_view section, std::string_view key) const {
  for (const Section& s : sections_) {
    if (!EqualsIgnoreCase(s.name, section)) continue;
    for (const Line& line : s.lines)
      if (!line.key.empty() && EqualsIgnoreCase(line.key, key)) return &line;
    return nullptr;  // only the first section of that name counts
  }
  return nullptr;
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  return Find(section, key) != nullptr;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  const Line* line = Find(section, key);
  return line ? line->value : std::string(fallback);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  const Line* line = Find(section, key);
  int value = 0;
  if (line && ParseInt32(line->value, value)) return value;
  return fallback;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  // The fallback travels as 1 or 0, so it comes back unchanged when the key is missing or its
  // value is not a number.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  for (const Section& s : sections_) {
    bool seen = false;
    for (const std::string& name : names) seen = seen || EqualsIgnoreCase(name, s.name);
    if (!seen) names.push_back(s.name);
  }
  return names;
}

bool IniFile::EraseSection(std::string_view section) {
  const auto before = sections_.size();
  // Duplicates go too; if only the first went, a later section of that name would become the one
  // Find reads.
  std::erase_if(sections_, [&](const Section& s) { return EqualsIgnoreCase(s.name, section); });
  return sections_.size() != before;
}

// The reference holds only until sections_ is next changed, since adding or erasing can move the
// sections.
IniFile::Section& IniFile::SectionFor(std::string_view section) {
  for (Section& s : sections_)
    if (EqualsIgnoreCase(s.name, section)) return s;
  sections_.push_back(Section{std::string(section), {}});
  return sections_.back();
}

void IniFile::WriteString(std::string_view rawSection, std::string_view rawKey,
                          std::string_view rawValue) {
  // Line breaks are replaced before the lookup, so the names compared are the same ones that would
  // be stored.
  const std::string section = OneLine(rawSection);
  const std::string key = OneLine(rawKey);
  std::string value = OneLine(rawValue);
  Section& s = SectionFor(section);
  for (Line& line : s.lines) {
    if (!line.key.empty() && EqualsIgnoreCase(line.key, key)) {
      line.value = std::move(value);
      // The key keeps the spelling it had in the file, but blanks around '=' are not kept. Later
      // duplicates stay as they are, since Find stops at the first.
      line.raw = line.key + "=" + line.value;
      return;
    }
  }
  Line line;
  line.key = key;
  line.value = std::move(value);
  line.raw = line.key + "=" + line.value;
  // A new key goes after the section's last entry, before trailing blank lines.
  auto at = s.lines.end();
  while (at != s.lines.begin() && TrimWhite((at - 1)->raw).empty()) --at;
  // With the lines "a=1", "" and "" the new one goes in at index 1, and both blank lines still
  // close the section.
  s.lines.insert(at, std::move(line));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::string IniFile::ToText() const {
  std::string out;
  for (const Line& line : preamble_) out += line.raw + "\r\n";
  for (const Section& s : sections_) {
    out += "[" + s.name + "]\r\n";
    for (const Line& line : s.lines) out += line.raw + "\r\n";
  }
  return out;
}

void IniFile::Save(const std::filesystem::path& path, NewFileMode mode) const {
  WriteFileWhole(path, ToText(), mode);
}

}  // namespace tavrisk
