#pragma once
// Lists of names (companies, applications, sites) ordered and searched as the program
// compares names: without regard to letter case.

#include <string>
#include <string_view>
#include <vector>

#include "common/cp1252.hpp"

namespace tavrisk {

[[nodiscard]] bool LessIgnoringCase(const std::string& a, const std::string& b);
// Sorts keeping names that compare equal in the order they came.
void SortIgnoringCase(std::vector<std::string>& list);
// Inserts after the names equal to it; returns the new entry's index.
std::size_t InsertSorted(std::vector<std::string>& list, std::string name);
// Index of the first entry equal ignoring case, or -1.
[[nodiscard]] int FindIgnoringCase(const std::vector<std::string>& list, std::string_view name);

// The entry a user means by a name: the one of exactly that name, else the only one equal
// ignoring case; -1 when there is none or more than one. nameOf gives an entry's name.
template <typename Entry, typename NameOf>
[[nodiscard]] int FindNamed(const std::vector<Entry>& list, std::string_view name, NameOf nameOf) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (nameOf(list[i]) == name) return static_cast<int>(i);
  int found = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!EqualsIgnoreCase(nameOf(list[i]), name)) continue;
    if (found >= 0) return -1;  // ambiguous
    found = static_cast<int>(i);
  }
  return found;
}

}  // namespace tavrisk
