# Writes OUTPUT, a C++ source holding every file under SOURCE (the program's own data files:
# help pages, default scripts) as bytes, named by its path relative to SOURCE.
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*)
list(SORT files)
set(body "")
foreach(name ${files})
  file(READ ${SOURCE}/${name} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(APPEND body "    {\"${name}\", std::string_view(\"${escaped}\", ${size})},\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Generated from the data folder of the source tree. Edit those files, not this one.\n\
#include \"common/shipped_files.hpp\"\n\
\n\
namespace tavrisk {\n\
\n\
namespace {\n\
const ShippedFile kFiles[] = {\n${body}};\n\
}  // namespace\n\
\n\
std::span<const ShippedFile> ShippedFiles() {\n\
  return kFiles;\n\
}\n\
\n\
}  // namespace tavrisk\n")
# Only a changed text touches the output, so an unchanged tree rebuilds nothing.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
