/*
 * Orders and searches name lists with the case-blind comparisons of cp1252.hpp; InsertSorted needs
 * a list already in the order SortIgnoringCase gives.
 */
#include "common/name_list.hpp"

#include <algorithm>

#include "common/cp1252.hpp"

namespace tavrisk {

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return CompareIgnoreCase(a, b) < 0;
}

void SortIgnoringCase(std::vector<std::string>& list) {
  std::stable_sort(list.begin(), list.end(), LessIgnoringCase);
}

std::size_t InsertSorted(std::vector<std::string>& list, std::string name) {
  const auto at = std::upper_bound(list.begin(), list.end(), name, LessIgnoringCase);
  // Worked out before the insert, which can invalidate the iterator. Adding "acme" to "Acme",
  // "Beta" gives 1.
  const auto index = static_cast<std::size_t>(at - list.begin());
  list.insert(at, std::move(name));
  return index;
}

int FindIgnoringCase(const std::vector<std::string>& list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (EqualsIgnoreCase(list[i], name)) return static_cast<int>(i);
  return -1;
}

}  // namespace tavrisk
