#pragma once
// What a front end does before it opens a data home for the first time.

#include <filesystem>

namespace tavrisk {

// A new data home (missing or empty) is made and given the example catalogue; a home in use
// is left alone. Returns whether the home was new. A catalogue that cannot be written never
// stops the start: the program runs with an empty one.
[[nodiscard]] bool PrepareDataHome(const std::filesystem::path& home);

}  // namespace tavrisk
