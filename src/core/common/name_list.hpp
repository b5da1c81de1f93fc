#pragma once
// Lists of names (companies, applications, sites) ordered and searched as the program
// compares names: without regard to letter case.

#include <string>
#include <string_view>
#include <vector>

namespace tavrisk {

[[nodiscard]] bool LessIgnoringCase(const std::string& a, const std::string& b);
// Sorts keeping names that compare equal in the order they came.
void SortIgnoringCase(std::vector<std::string>& list);
// Inserts after the names equal to it; returns the new entry's index.
std::size_t InsertSorted(std::vector<std::string>& list, std::string name);
// Index of the first entry equal ignoring case, or -1.
[[nodiscard]] int FindIgnoringCase(const std::vector<std::string>& list, std::string_view name);

}  // namespace tavrisk
