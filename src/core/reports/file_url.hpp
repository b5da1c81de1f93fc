#pragma once
// "file:///" links between the report pages and to their pictures.

#include <filesystem>
#include <string>

namespace tavrisk {

// The file URL a browser opens for this path: "file://" and the absolute path, every byte
// of the path (UTF-8 on this system) other than letters, digits, "-", ".", "_", "~" and the
// separator "/" percent-encoded. So spaces, "#", "%", "?", quotes, "&" and non-ASCII names
// survive both the browser and the HTML attribute the URL is written into.
[[nodiscard]] std::string MakeFileUrl(const std::filesystem::path& path);

// A link from one page of a run's folder to another page of that folder by its file name
// alone ("./" and the name, percent-encoded the same way): it works wherever the folder goes.
[[nodiscard]] std::string RelativePageLink(const std::string& fileName);

}  // namespace tavrisk
