// Reading a PAD file into a company and an application profile. Every value that does not
// fit its profile field (too long, wrong kind of text, characters outside the code page) is
// fitted and reported, naming the PAD field and the profile field.

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>

#include "common/cp1252.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"
#include "common/user_text.hpp"
#include "profiles/input_rules.hpp"
#include "profiles/pad_file.hpp"

namespace tavrisk {

namespace {

// Turns the bytes of a PAD file into a PadProfile in stages: size check, decoding, XML parsing,
// checks of the root element and program name, then one reader per group of fields. ReadPadFile
// adds the file access and ParsePad does the rest. The readers take their text through one
// PadFields, which converts it to the code page and appends to the profile's problem list, so a
// value that does not fit costs a message, not the import. Order matters: the status depends on
// the expiry, the eight-character name on the program name.
constexpr const char* kRoot = "XML_DIZ_INFO";

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// True for empty text as well, which lets Digits pass a missing element through without reporting
// it.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The characters of UTF-8 text that the code page lacks, as "U+0416 U+4E2D".
std::string UnfitCharacters(std::string_view text) {
  std::string list;
  std::size_t i = 0;
  while (i < text.size()) {
    // The lead byte tells how many bytes the character takes. A stray continuation byte (0x80 to
    // 0xBF) counts as one byte, so the scan moves on by at least one each time.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 1;
    // A sequence cut short at the end of the text must not be read past that end.
    length = std::min(length, text.size() - i);
    const std::string_view one = text.substr(i, length);
    i += length;
    if (Utf8ToCp1252Exactly(one)) continue;
    char name[16];
    // A single byte that does not convert is no complete character, so the byte itself is shown
    // instead of a code point.
    if (length == 1) {
      std::snprintf(name, sizeof name, "byte 0x%02X", lead);
    } else {
      // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
      // 0x07 for four. For D0 96, 0xD0 & 0x1F is 0x10; shifted by six and joined with 0x16 it
      // gives 0x416, written "U+0416".
      unsigned long code = lead & (0x7Fu >> length);
      for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (static_cast<unsigned char>(one[k]) & 0x3Fu);
      std::snprintf(name, sizeof name, "U+%04lX", code);
    }
    // A character that occurs again is listed once.
    if (list.find(name) != std::string::npos) continue;
    if (!list.empty()) list += ' ';
    list += name;
  }
  return list;
}

// The element's text at a path under the root, read for one profile field.
class PadFields {
 public:
  // Keeps a reference to the problem list, so the list must outlive this object. The node is only
  // a handle: the document it comes from must stay alive as well.
  PadFields(pugi::xml_node root, std::vector<std::string>& problems)
      : root_(root), problems_(problems) {}

  // Tells whether the element is there at all; an empty element counts. FindCarried relies on this
  // to tell a field the file empties from one it leaves out.
  [[nodiscard]] bool Has(const char* path) const {
    return static_cast<bool>(root_.first_element_by_path(path));
  }

  // The text in the code page, blanks around it dropped. Characters the code page lacks
  // become "?" and are reported.
  [[nodiscard]] std::string Text(const char* path, const char* field) {
    // A missing element reads as empty text and is not a problem in itself; callers that need the
    // value report it themselves.
    const pugi::xml_node node = root_.first_element_by_path(path);
    if (!node) return {};
    const std::string utf8 = Trimmed(node.text().get());
    // The exact conversion succeeds only when nothing is lost, so the report below is made just
    // for text that does lose something. Reading the same path twice would report it twice.
    if (auto exact = Utf8ToCp1252Exactly(utf8)) return *exact;
    Problem(path, "holds characters " + TheField(field) + " cannot store (" +
                      UnfitCharacters(utf8) + "); each became \"?\"");
    return Utf8ToCp1252(utf8);
  }

  // Text for a one-line field.
  [[nodiscard]] std::string Line(const char* path, const char* field) {
    return SingleLine(Text(path, field));
  }

  // At most limit characters; the rest is cut off and reported.
  [[nodiscard]] std::string Limited(const char* path, const char* field, std::size_t limit) {
    return Cut(Line(path, field), path, field, limit);
  }

  // The text is already in the code page, one byte per character, so size() counts characters and
  // the cut cannot split one. Text of exactly the limit passes unreported.
  [[nodiscard]] std::string Cut(std::string text, const char* path, const char* field,
                                std::size_t limit) {
    if (text.size() <= limit) return text;
    Problem(path, std::to_string(text.size()) + " characters, " + TheField(field) + " holds " +
                      std::to_string(limit));
    text.resize(limit);
    return text;
  }

  // Digits only, at most limit of them (0: any number); anything else is left out.
  [[nodiscard]] std::string Digits(const char* path, const char* field, std::size_t limit = 0) {
    // Empty text passes both checks below and comes back empty without a report.
    const std::string text = Line(path, field);
    if (!AllDigits(text)) {
      Problem(path, Quoted(text) + " is not a number, " + TheField(field) +
                        " holds digits only; left empty");
      return {};
    }
    // A number that is too long is dropped, not cut: the first two digits of "123" would be a
    // different, plausible month or day.
    if (limit != 0 && text.size() > limit) {
      Problem(path, std::to_string(text.size()) + " digits, " + TheField(field) + " holds " +
                        std::to_string(limit) + "; left empty");
      return {};
    }
    return text;
  }

  // A web address: blanks cannot be typed into these fields, so each is written as %20.
  [[nodiscard]] std::string Address(const char* path, const char* field) {
    // Line has already dropped the blanks at both ends, so only inner ones are left: "my app.zip"
    // becomes "my%20app.zip". One report covers all of them.
    std::string text = Line(path, field);
    if (text.find(' ') == std::string::npos) return text;
    Problem(path, "blanks, which " + TheField(field) + " cannot hold; each became %20");
    std::string out;
    for (const char c : text) out += c == ' ' ? std::string("%20") : std::string(1, c);
    return out;
  }

  // "$" cannot be typed into the descriptions and the price.
  [[nodiscard]] std::string NoDollar(std::string text, const char* path, const char* field) {
    // Takes the text, not just the path, so that it can follow either Line or Text. "$19.95"
    // becomes "19.95".
    if (text.find('$') == std::string::npos) return text;
    Problem(path, "\"$\", which " + TheField(field) + " cannot hold; removed");
    std::erase(text, '$');
    return text;
  }

  // Puts the PAD path before the message, the form described at PadProfile::problems.
  void Problem(const char* path, const std::string& what) {
    problems_.push_back(std::string(path) + ": " + what);
  }

 private:
  static std::string TheField(const char* field) { return std::string("the ") + field; }

  pugi::xml_node root_;
  std::vector<std::string>& problems_;
};

// Adds the blank only between two parts that are both there, so a lone first or last name gets no
// stray blank.
std::string JoinName(std::string first, const std::string& last) {
  if (first.empty()) return last;
  if (last.empty()) return first;
  return first + " " + last;
}

// The file's encoding: UTF-8, UTF-16 with a byte order mark (pugixml reads both), or a
// Windows Latin-1 family declaration, decoded here since pugixml lacks that code page.
struct Decoded {
  // The input for the parser, to be read as the encoding below; left empty when error is set.
  std::string bytes;
  pugi::xml_encoding encoding = pugi::encoding_utf8;
  std::string error;
};

// A byte order mark decides first, then the encoding named in the XML declaration; without either
// the file is taken as UTF-8. A label that is not handled sets error.
Decoded Decode(std::string_view bytes) {
  Decoded out;
  // The mark is dropped and the declaration is not looked at: the mark outweighs an encoding named
  // there.
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    out.bytes = bytes.substr(3);
    return out;
  }
  // UTF-16 bytes are passed on with their mark, from which pugixml finds the byte order.
  if (bytes.starts_with("\xFE\xFF") || bytes.starts_with("\xFF\xFE")) {
    out.bytes = bytes;
    out.encoding = pugi::encoding_auto;
    return out;
  }
  std::string label;
  if (bytes.starts_with("<?xml")) {
    // Looks only inside the declaration, so the word "encoding" further down in a description is
    // not mistaken for it.
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    const std::size_t at = declaration.find("encoding");
    if (at != std::string_view::npos) {
      const std::size_t open = declaration.find_first_of("\"'", at);
      if (open != std::string_view::npos) {
        // XML allows either quote character here; the closing one must be the same as the opening
        // one.
        const std::size_t close = declaration.find(declaration[open], open + 1);
        if (close != std::string_view::npos)
          label = ToLowerCase(declaration.substr(open + 1, close - open - 1));
      }
    }
  }
  if (label.empty() || label == "utf-8" || label == "utf8") {
    out.bytes = bytes;
    return out;
  }
  // Like web browsers, the Latin-1 labels read as Windows Latin-1, a superset of them.
  if (label == "windows-1252" || label == "cp1252" || label == "iso-8859-1" ||
      label == "iso8859-1" || label == "latin1" || label == "us-ascii" || label == "ascii") {
    // The declaration in the converted text still names the old encoding. That does no harm
    // because ParsePad passes encoding_utf8 explicitly, so pugixml does not go by the declaration.
    out.bytes = Cp1252ToUtf8(bytes);
    return out;
  }
  out.error = FillText(UserText("The file is in the encoding %1, which cannot be read; save it as "
                                "UTF-8 and try again."),
                       {Quoted(label)});
  return out;
}

int LineAt(std::string_view text, std::ptrdiff_t offset) {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// Company_Info: the company profile.
CompanyInfo ReadCompanyInfo(PadFields& pad) {
  // Fields whose elements are missing simply stay empty. For several fields a second source is
  // read only when the first gives nothing, so a fallback that is not used reports no problems
  // either.
  CompanyInfo c;
  c.CONAME = pad.Line("Company_Info/Company_Name", "company name");
  std::string contact =
      JoinName(pad.Line("Company_Info/Contact_Info/Contact_First_Name", "contact name"),
               pad.Line("Company_Info/Contact_Info/Contact_Last_Name", "contact name"));
  // The author's name replaces the contact's only when both of the contact's parts are empty, so a
  // first name of one is not joined with the last name of the other.
  if (contact.empty())
    contact = JoinName(pad.Line("Company_Info/Contact_Info/Author_First_Name", "contact name"),
                       pad.Line("Company_Info/Contact_Info/Author_Last_Name", "contact name"));
  c.CONTACT = contact;
  c.CEMAIL = pad.Line("Company_Info/Contact_Info/Contact_Email", "contact e-mail");
  if (c.CEMAIL.empty())
    c.CEMAIL = pad.Line("Company_Info/Contact_Info/Author_Email", "contact e-mail");
  // Telephone and fax: the contact's own when given, else the company's.
  const char* phones[] = {
      "Company_Info/Contact_Info/Contact_Phone", "Company_Info/Support_Info/General_Phone",
      "Company_Info/Support_Info/Sales_Phone", "Company_Info/Support_Info/Support_Phone"};
  // The first number found wins, in the order of the list; once CPHONE is set the later paths are
  // not read.
  for (const char* path : phones)
    if (c.CPHONE.empty()) c.CPHONE = pad.Line(path, "contact telephone");
  c.CFAX = pad.Line("Company_Info/Contact_Info/Contact_Fax", "contact fax");
  if (c.CFAX.empty()) c.CFAX = pad.Line("Company_Info/Support_Info/Fax_Phone", "contact fax");
  // The profile keeps the address on one line.
  c.CADDR = pad.Line("Company_Info/Address_1", "contact address");
  const std::string second = pad.Line("Company_Info/Address_2", "contact address");
  // "12 Main St" and "Suite 4" become "12 Main St, Suite 4"; when only one line is given it stands
  // without the comma.
  if (!second.empty()) c.CADDR = c.CADDR.empty() ? second : c.CADDR + ", " + second;
  c.CCITY = pad.Line("Company_Info/City_Town", "contact city");
  c.CSTATE = pad.Line("Company_Info/State_Province", "contact state or province");
  c.CZIP = pad.Line("Company_Info/Zip_Postal_Code", "postal code");
  c.CCOUNTRY = pad.Line("Company_Info/Country", "contact country");
  c.CURL = pad.Address("Company_Info/Company_WebSite_URL", "company home page");
  c.CCMAIL = pad.Line("Company_Info/Support_Info/Sales_Email", "company e-mail");
  // Blanks at the ends are gone already; these are inner ones, removed here instead of being
  // written as %20 as in a web address.
  if (c.CCMAIL.find(' ') != std::string::npos) {
    pad.Problem("Company_Info/Support_Info/Sales_Email",
                "blanks, which the company e-mail cannot hold; removed");
    std::erase(c.CCMAIL, ' ');
  }
  return c;
}

// Expire_Info: the evaluation period, the days it lasts and the expiration date.
void ReadExpiry(PadFields& pad, AppInfo& app) {
  const std::string has = pad.Line("Program_Info/Expire_Info/Has_Expire_Info", "evaluation period");
  // Without a clear yes the details are ignored, even when filled in, and the three expiry fields
  // stay empty. ReadChoices then takes a "Demo" for a feature limit demo.
  if (!EqualsIgnoreCase(has, "Y") && !EqualsIgnoreCase(has, "Yes")) return;
  const std::string count = pad.Line("Program_Info/Expire_Info/Expire_Count", "expires after");
  const std::string basedOn =
      pad.Line("Program_Info/Expire_Info/Expire_Based_On", "evaluation period");
  const std::string other =
      pad.Line("Program_Info/Expire_Info/Expire_Other_Info", "evaluation period");
  // "Either" and "Both" count as days too, so the number lands in the field for days. With "Uses"
  // XDAYS stays empty.
  const bool days = EqualsIgnoreCase(basedOn, "Days") || EqualsIgnoreCase(basedOn, "Either") ||
                    EqualsIgnoreCase(basedOn, "Both");
  if (days) app.XDAYS = count;
  // The file's own wording has precedence; only when it is empty does a count of 30 based on
  // "Uses" become "30 Uses".
  app.EVAL = other;
  // A count of uses has no field of its own: the evaluation period says it.
  if (app.EVAL.empty() && !count.empty() && EqualsIgnoreCase(basedOn, "Uses"))
    app.EVAL = count + " Uses";
  const std::string day = pad.Line("Program_Info/Expire_Info/Expire_Day", "expiration date");
  const std::string month = pad.Line("Program_Info/Expire_Info/Expire_Month", "expiration date");
  const std::string year = pad.Line("Program_Info/Expire_Info/Expire_Year", "expiration date");
  // Written as day-month-year with the parts as the file spells them, such as "31-12-2030". If one
  // part is missing there is no date at all.
  if (!day.empty() && !month.empty() && !year.empty()) app.XDATE = day + "-" + month + "-" + year;
}

void ReadRelease(PadFields& pad, AppInfo& app) {
  // The limit of two lets "7" and "07" through as written; whether the number is a real month or
  // day is not checked here.
  app.MONTH = pad.Digits("Program_Info/Program_Release_Month", "release month", 2);
  app.DAY = pad.Digits("Program_Info/Program_Release_Day", "release day", 2);
  // The profile keeps the last two digits of the year.
  const char* yearPath = "Program_Info/Program_Release_Year";
  // Read without a limit so that the check below can give its own message. "2024" becomes "24",
  // "24" stays, and "204" is reported and left empty.
  std::string year = pad.Digits(yearPath, "release year");
  if (year.size() == 4) {
    year = year.substr(2);
  } else if (year.size() > 2) {
    pad.Problem(yearPath, Quoted(year) +
                              " is not a year, the release year holds two or four "
                              "digits; left empty");
    year.clear();
  }
  app.YEAR = year;
}

// Must run after ReadExpiry, because whether a "Demo" is limited by time is judged from the expiry
// fields that function fills.
void ReadChoices(PadFields& pad, AppInfo& app) {
  const char* osPath = "Program_Info/Program_OS_Support";
  const std::string os = pad.Line(osPath, "platform");
  if (const PadPlatform read = ReadPadPlatform(os); read.platform) {
    app.PLATFORM = *read.platform;
    // The platform was found, but some listed systems were only approximated or passed over. The
    // report names them as the file wrote them, joined by commas.
    if (!read.withoutChoice.empty()) {
      std::string list;
      for (const std::string& word : read.withoutChoice) list += (list.empty() ? "" : ",") + word;
      pad.Problem(osPath, list + ": no choice of its own; set to " + app.PLATFORM);
    }
  } else {
    pad.Problem(osPath, Quoted(os) +
                            " fits none of the platform choices (Windows 3.1, "
                            "Windows 95/98, Windows NT, Windows 95/98 and NT); left empty");
  }
  // The file's list is kept only when an export would not produce it from the platform anyway:
  // "Win95,Win98" is not stored, "Win98,Win11" is, so that ExportedOsSupport can write it back.
  // When no platform was found the list is kept as well.
  if (!os.empty() && os != PadOsSupport(app.PLATFORM)) app.OSSUPPORT = os;
  const char* typePath = "Program_Info/Program_Type";
  const std::string type = pad.Line(typePath, "status");
  const std::string release = pad.Line("Program_Info/Program_Release_Status", "status");
  // One filled expiry field is enough to make a demo a time limit demo.
  const bool expires = !app.XDAYS.empty() || !app.XDATE.empty() || !app.EVAL.empty();
  if (auto status = StatusFromPad(type, release, expires)) {
    app.STATUS = *status;
  } else {
    pad.Problem(typePath,
                Quoted(type) +
                    " fits none of the status choices (Feature Limit Demo, "
                    "Time Limit Demo, Public Domain, Freeware, Shareware, Beta); left empty");
  }
  const char* installPath = "Program_Info/Program_Install_Support";
  const std::string install = pad.Line(installPath, "install/uninstall support");
  // A file that says nothing about installing is not reported, unlike a missing platform or
  // status; only text that matches no choice is.
  if (auto installer = InstallerFromPad(install)) {
    app.installer = *installer;
  } else if (!install.empty()) {
    pad.Problem(installPath, Quoted(install) +
                                 " fits none of the install/uninstall choices; "
                                 "left empty");
  }
  // A PAD file is written by the program's author.
  app.DSTATUS = "Author";
}

// The stem of a file name: without its extension.
std::string Stem(std::string name) {
  // Only the last extension goes: "setup.tar.gz" gives "setup.tar". A name that starts with its
  // only dot, such as ".zip", gives an empty stem.
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

// A name as the eight-character field would keep it: the characters it refuses left out,
// lower case, at most eight.
std::string MadeChar8Name(std::string_view from) {
  // Characters are filtered before the length is cut, so refused ones do not use up places: "My
  // Program.v2" becomes "myprogramv2" and then "myprogra". The result is empty when nothing but
  // refused characters was given.
  std::string name;
  for (const char c : from)
    if (std::string_view(" ./()").find(c) == std::string_view::npos) name += c;
  name = ToLowerCase(name);
  if (name.size() > kChar8NameLimit) name.resize(kChar8NameLimit);
  return name;
}

// The archive file name and the eight-character name from the file names. The archive is the
// versioned file name; one the field cannot hold gives way to the first of the generic and
// the long file name that fits. The eight-character name is the generic file name's stem
// when that is one; else it is made from the generic file name (or, without one, the
// versioned, the long file name, the program name).
void ReadFileNames(PadFields& pad, AppInfo& app, bool& made) {
  // One candidate file name: path goes into problem messages as their subject, field is the short
  // element name used within a message.
  struct Name {
    const char* path;
    const char* field;
    std::string text;
  };
  // The order is the preference for the archive name, and the code below also addresses the
  // entries by index, so the order and the indexes must change together.
  Name names[] = {{"Program_Info/File_Info/Filename_Versioned", "Filename_Versioned", {}},
                  {"Program_Info/File_Info/Filename_Generic", "Filename_Generic", {}},
                  {"Program_Info/File_Info/Filename_Long", "Filename_Long", {}}};
  for (Name& name : names) name.text = pad.Line(name.path, "archive file name");
  const Name& versioned = names[0];
  const Name& generic = names[1];
  const auto fits = [](const Name& name) {
    return !name.text.empty() && name.text.size() <= kArchiveNameLimit;
  };
  // Points into names, which stays unchanged from here on. The loop keeps the first entry that
  // fits.
  const Name* archive = nullptr;
  for (const Name& name : names)
    if (!archive && fits(name)) archive = &name;
  if (archive) {
    app.FILENAME = archive->text;
    // Passing over a versioned name that is too long is reported; a file that gives none has lost
    // nothing and is not.
    if (archive != &versioned && !versioned.text.empty())
      pad.Problem(versioned.path, std::to_string(versioned.text.size()) +
                                      " characters, the archive file name holds " +
                                      std::to_string(kArchiveNameLimit) + "; " + archive->field +
                                      " " + Quoted(archive->text) + " taken instead");
  } else {
    // No name fits the field, so the first one given is cut to the limit, and Cut reports it. With
    // no names at all the archive file name stays empty.
    for (const Name& name : names)
      if (!archive && !name.text.empty()) archive = &name;
    if (archive)
      app.FILENAME = pad.Cut(archive->text, archive->path, "archive file name", kArchiveNameLimit);
  }

  // The generic stem is used as it is only if it is not empty, within the limit and accepted by
  // CheckChar8Name; the value stored is the one that check returns. made then stays false.
  const std::string genericStem = Stem(generic.text);
  if (const auto taken = CheckChar8Name(genericStem);
      !genericStem.empty() && genericStem.size() <= kChar8NameLimit && taken) {
    app.CHAR8 = *taken;
    return;
  }
  // The program name is the last resort, used when the file names are all empty. app.NAME must
  // therefore be set before this function is called.
  const char* fromPath = "Program_Info/Program_Name";
  std::string from = app.NAME;
  // Generic first, then versioned, then long, which is not the order used for the archive.
  // fromPath doubles as the mark that a source was found: once it differs from the program name's
  // path, the remaining names are skipped.
  for (const Name* name : {&names[1], &names[0], &names[2]}) {
    if (name->text.empty() || fromPath != std::string_view("Program_Info/Program_Name")) continue;
    fromPath = name->path;
    from = Stem(name->text);
  }
  app.CHAR8 = MadeChar8Name(from);
  // Set even when the made name turns out empty. ReadPadUpdate looks at this flag to keep an
  // eight-character name the profile already has instead of replacing it with a made one.
  made = true;
  if (app.CHAR8.empty()) {
    pad.Problem(fromPath, Quoted(from) + " gives no eight-character name; left empty");
    return;
  }
  pad.Problem(fromPath, Quoted(from) +
                            " is no eight-character name; the eight-character name "
                            "made from it is " +
                            Quoted(app.CHAR8));
}

void ReadFiles(PadFields& pad, AppInfo& app, bool& char8Made) {
  app.SIZE32 = pad.Digits("Program_Info/File_Info/File_Size_Bytes", "32-bit file size");
  ReadFileNames(pad, app, char8Made);
}

void ReadDescriptions(PadFields& pad, AppInfo& app) {
  const char* shortPath = "Program_Descriptions/English/Char_Desc_45";
  std::string shortDesc = pad.Line(shortPath, "short description");
  // The longer text stands in for a missing short one. shortPath moves along, so that the reports
  // below name the element the text really came from.
  if (shortDesc.empty()) {
    shortPath = "Program_Descriptions/English/Char_Desc_80";
    shortDesc = pad.Line(shortPath, "short description");
  }
  // Dollar signs go before the length is measured: 47 characters with one "$" among them end up as
  // 46 and are not cut.
  app.SHORTDESC = pad.Cut(pad.NoDollar(shortDesc, shortPath, "short description"), shortPath,
                          "short description", 46);
  // The longest description given.
  for (const char* path :
       {"Program_Descriptions/English/Char_Desc_2000", "Program_Descriptions/English/Char_Desc_450",
        "Program_Descriptions/English/Char_Desc_250",
        "Program_Descriptions/English/Char_Desc_80"}) {
    // Text and not Line, because the line breaks matter here: SplitLines makes the profile's lines
    // from them. The elements are tried from the largest down, and the first with any text ends
    // the search.
    const std::string text = pad.Text(path, "long description");
    if (text.empty()) continue;
    app.LONGDESC = SplitLines(pad.NoDollar(text, path, "long description"));
    break;
  }
}

void ReadWebInfo(PadFields& pad, AppInfo& app) {
  app.APPURL =
      pad.Address("Web_Info/Application_URLs/Application_Info_URL", "information page address");
  app.SHOT =
      pad.Address("Web_Info/Application_URLs/Application_Screenshot_URL", "screenshot address");
  // There is one icon element but two profile fields. An address ending in ".ico", in upper or
  // lower case, goes to ICO and any other to GIF; the field not chosen stays empty.
  const std::string icon =
      pad.Address("Web_Info/Application_URLs/Application_Icon_URL", "icon address");
  (ToLowerCase(icon).ends_with(".ico") ? app.ICO : app.GIF) = icon;
  app.DL1_32 =
      pad.Address("Web_Info/Download_URLs/Primary_Download_URL", "32-bit download address 1");
  app.DL2_32 =
      pad.Address("Web_Info/Download_URLs/Secondary_Download_URL", "32-bit download address 2");
  app.DL3_32 =
      pad.Address("Web_Info/Download_URLs/Additional_Download_URL_1", "32-bit download address 3");
  app.DL4_32 =
      pad.Address("Web_Info/Download_URLs/Additional_Download_URL_2", "32-bit download address 4");
}

// The calls depend on each other: the name before ReadFiles, which may build the eight-character
// name from it; ReadExpiry before ReadChoices; and ReadChoices before the price, whose default of
// "0.00" depends on the status. The company name is added by ParsePad.
AppInfo ReadAppInfo(PadFields& pad, bool& char8Made) {
  AppInfo app;
  app.NAME = pad.Line("Program_Info/Program_Name", "application name");
  app.VERSION = pad.Line("Program_Info/Program_Version", "version");
  ReadRelease(pad, app);
  ReadExpiry(pad, app);
  ReadChoices(pad, app);
  const char* pricePath = "Program_Info/Program_Cost_Dollars";
  app.PRICE = pad.NoDollar(pad.Line(pricePath, "price"), pricePath, "price");
  if (app.PRICE.empty() && (app.STATUS == "Freeware" || app.STATUS == "Public Domain"))
    app.PRICE = "0.00";
  ReadFiles(pad, app, char8Made);
  ReadDescriptions(pad, app);
  ReadWebInfo(pad, app);
  return app;
}

// The application fields whose PAD elements the file holds, even empty ones.
void FindCarried(const PadFields& pad, PadProfile& profile) {
  using A = AppInfo;
  const std::string program = "Program_Info/";
  const std::string files = program + "File_Info/";
  const std::string urls = "Web_Info/Application_URLs/";
  const std::string downloads = "Web_Info/Download_URLs/";
  const std::string english = "Program_Descriptions/English/";
  const std::vector<std::string> fileNames = {files + "Filename_Versioned",
                                              files + "Filename_Generic", files + "Filename_Long"};
  const std::vector<std::string> longTexts = {english + "Char_Desc_2000", english + "Char_Desc_450",
                                              english + "Char_Desc_250", english + "Char_Desc_80"};
  // Each row pairs profile fields with the PAD elements that feed them; one element present marks
  // all fields of its row. So an Expire_Info that says "N" lets an update clear all three expiry
  // fields. A field that gets a new PAD source needs its path here too, or updates will not take
  // it over. The application and company names are left out, so an update keeps them.
  const std::vector<std::pair<std::vector<std::string A::*>, std::vector<std::string>>> table = {
      {{&A::VERSION}, {program + "Program_Version"}},
      {{&A::DAY}, {program + "Program_Release_Day"}},
      {{&A::MONTH}, {program + "Program_Release_Month"}},
      {{&A::YEAR}, {program + "Program_Release_Year"}},
      {{&A::PLATFORM, &A::OSSUPPORT}, {program + "Program_OS_Support"}},
      {{&A::STATUS}, {program + "Program_Type", program + "Program_Release_Status"}},
      {{&A::installer}, {program + "Program_Install_Support"}},
      {{&A::PRICE}, {program + "Program_Cost_Dollars"}},
      {{&A::EVAL, &A::XDAYS, &A::XDATE}, {program + "Expire_Info"}},
      {{&A::SIZE32}, {files + "File_Size_Bytes"}},
      {{&A::FILENAME, &A::CHAR8}, fileNames},
      {{&A::SHORTDESC}, {english + "Char_Desc_45", english + "Char_Desc_80"}},
      {{&A::APPURL}, {urls + "Application_Info_URL"}},
      {{&A::SHOT}, {urls + "Application_Screenshot_URL"}},
      {{&A::DL1_32}, {downloads + "Primary_Download_URL"}},
      {{&A::DL2_32}, {downloads + "Secondary_Download_URL"}},
      {{&A::DL3_32}, {downloads + "Additional_Download_URL_1"}},
      {{&A::DL4_32}, {downloads + "Additional_Download_URL_2"}},
  };
  for (const auto& [fields, paths] : table)
    if (std::any_of(paths.begin(), paths.end(),
                    [&](const std::string& path) { return pad.Has(path.c_str()); }))
      profile.carried.insert(profile.carried.end(), fields.begin(), fields.end());
  // The icon's address is the GIF or the ICO icon's, by its extension.
  for (std::string A::*icon : {&A::GIF, &A::ICO})
    if (!(profile.app.*icon).empty()) profile.carried.push_back(icon);
  // The long description has a flag of its own because LONGDESC is a list of lines and does not
  // fit the pointers to string members in carried.
  profile.carriesLongDescription =
      std::any_of(longTexts.begin(), longTexts.end(),
                  [&](const std::string& path) { return pad.Has(path.c_str()); });
}

// Rounds the size up, so a file one byte over the limit reads as 2049 KB against 2048 KB and not
// as equal to it.
std::string TooLargeMessage(std::uintmax_t size) {
  constexpr std::uintmax_t kKiB = 1024;
  return FillText(
      UserText("The file is %1 KB; a PAD file is at most %2 KB."),
      {std::to_string((size + kKiB - 1) / kKiB), std::to_string(kMaxPadFileBytes / kKiB)});
}

}  // namespace

// Either profile or error is set on return. Problems found before a refusal go with the local
// profile and are not returned.
PadReadResult ParsePad(std::string_view bytes) {
  PadReadResult result;
  // Checked here as well as in ReadPadFile, since bytes can be passed in directly or the size of a
  // file may not have been known before reading.
  if (bytes.size() > kMaxPadFileBytes) {
    result.error = TooLargeMessage(bytes.size());
    return result;
  }
  const Decoded decoded = Decode(bytes);
  if (!decoded.error.empty()) {
    result.error = decoded.error;
    return result;
  }
  // Owns the tree that root and pad point into, so it has to live until the last field is read.
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(
      decoded.bytes.data(), decoded.bytes.size(), pugi::parse_default, decoded.encoding);
  if (!parsed) {
    result.error = std::string("The file is not well-formed XML: ") + parsed.description();
    // The line can be counted only when the decoded bytes are UTF-8, the form the parser's offset
    // refers to. For UTF-16 the message goes without a line.
    if (decoded.encoding == pugi::encoding_utf8)
      result.error += " (line " + std::to_string(LineAt(decoded.bytes, parsed.offset)) + ")";
    result.error += ".";
    return result;
  }
  const pugi::xml_node root = document.document_element();
  // The comparison is exact, upper and lower case included, as XML names are case-sensitive.
  if (std::string_view(root.name()) != kRoot) {
    result.error =
        FillText(UserText("The file is not a PAD file: its root element is <%1>, not <%2>."),
                 {Utf8ToCp1252(root.name()), kRoot});
    return result;
  }
  PadProfile profile;
  PadFields pad(root, profile.problems);
  const char* versionPath = "MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION";
  const std::string version = pad.Line(versionPath, "version");
  // An unknown or missing version is only reported, and reading goes on. The test for "3." with
  // its dot keeps out a version such as "30".
  if (!version.starts_with("3.") && !version.starts_with("4.") && version != "3" && version != "4")
    pad.Problem(versionPath, "PAD version " + Quoted(version) +
                                 " is not 3.x or 4.x; the fields are read as in 3.11");
  // Looks at the raw text instead of calling pad.Line, because ReadAppInfo reads the name through
  // pad later and its unfit characters would be reported twice.
  if (!pad.Has("Program_Info/Program_Name") ||
      Trimmed(root.first_element_by_path("Program_Info/Program_Name").text().get()).empty()) {
    result.error =
        UserText("The PAD file names no program: Program_Info/Program_Name is missing or empty.");
    return result;
  }
  profile.company = ReadCompanyInfo(pad);
  profile.app = ReadAppInfo(pad, profile.char8Made);
  profile.app.CONAME = profile.company.CONAME;
  // Has to follow ReadAppInfo, because whether the icon fields are carried is judged from the
  // values it stored.
  FindCarried(pad, profile);
  // The move comes last: pad refers to profile.problems, so nothing may be read through pad after
  // this.
  result.profile = std::move(profile);
  return result;
}

PadReadResult ReadPadFile(const std::filesystem::path& file) {
  PadReadResult result;
  const std::string name = Utf8ToCp1252(file.string());
  std::optional<std::string> bytes;
  // With an error code, file_size does not throw. If the size cannot be found out, the file is
  // read anyway and ParsePad applies the limit to the bytes.
  std::error_code unknown;
  // Refused before it is read: a PAD file is a few kilobytes.
  if (const auto size = std::filesystem::file_size(file, unknown);
      !unknown && size > kMaxPadFileBytes) {
    result.error = FillText(UserText("%1: %2"), {name, TooLargeMessage(size)});
    return result;
  }
  try {
    bytes = ReadFileBytes(file);
  } catch (const FileError& error) {
    result.error = Utf8ToCp1252(error.what());
    return result;
  }
  // No bytes without an exception is a separate outcome from a FileError, and also ends in an
  // error that names the file.
  if (!bytes) {
    result.error = FillText(UserText("Unable to read the file %1."), {name});
    return result;
  }
  result = ParsePad(*bytes);
  // ParsePad does not know the file, so its name is put before the error here; a successful result
  // passes through unchanged.
  if (!result.profile) result.error = name + ": " + result.error;
  return result;
}

}  // namespace tavrisk
