#pragma once
// Names of companies, applications and sites that would share a file with the program's own
// files: the list files of the data folders, the site lists "<app>_SITES.dat", the older
// "<company> Apps.dat" lists the one-time merge reads, and the settings, session settings
// and key files.

#include <string>
#include <string_view>
#include <vector>

namespace tavrisk {

enum class NameKind { Company, Application, Site };

// True when the name would collide with one of the program's own files. companies is the
// company list (an application "<company> Apps" is taken by the merge of older lists).
[[nodiscard]] bool IsReservedName(NameKind kind, std::string_view name,
                                  const std::vector<std::string>& companies);
[[nodiscard]] std::string ReservedNameMessage(NameKind kind);
// Why a proposed name cannot name its files (not a file-name stem, too long, reserved), as
// the message to show; empty when it can.
[[nodiscard]] std::string NameProblem(NameKind kind, std::string_view name,
                                      const std::vector<std::string>& companies);
[[nodiscard]] const char* NameKindWord(NameKind kind);  // "company", "application", "site"

}  // namespace tavrisk
