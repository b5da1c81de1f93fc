#pragma once
// The cookies of one site's session in a run: kept by name from each reply's Set-Cookie lines
// and sent back with the next request to that site; never written anywhere.

#include <map>
#include <string>
#include <vector>

namespace tavrisk {

class HttpCookies {
 public:
  // Takes each "name=value; attributes" (a cookie set to expire or to nothing is dropped).
  void Take(const std::vector<std::string>& setCookies);
  // "a=1; b=2", in name order; empty without cookies.
  [[nodiscard]] std::string Header() const;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace tavrisk
