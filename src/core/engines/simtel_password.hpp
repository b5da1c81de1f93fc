#pragma once
// The Simtel upload password. Both Simtel sites upload with the same password, kept as the
// login password of their two settings files.

#include <string>
#include <string_view>

#include "engines/eng_build.hpp"

namespace tavrisk {

inline constexpr const char* kSimtelSite = "Simtel";
inline constexpr const char* kSimtel16bitSite = "Simtel 16bit";

// Exactly one of the two Simtel site names; letter case counts.
[[nodiscard]] bool IsSimtelSite(std::string_view site);

// The password of the "Simtel" settings file, or that of "Simtel 16bit" when the first has
// none. Missing files give an empty password.
[[nodiscard]] std::string ReadSimtelPassword(const TEngBuild& engBuild);

// Writes the password into both settings files, "Simtel" first, creating a missing file and
// leaving every other key alone. Throws FileWriteError.
void WriteSimtelPassword(const TEngBuild& engBuild, const std::string& password);

}  // namespace tavrisk
