#include "gui/core_texts.hpp"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kContext = "CoreTexts";

// A marked pattern as a matcher of the texts made from it.
struct Pattern {
  QByteArray source;
  QRegularExpression match;
  std::vector<int> numbers;  // the placeholder of each captured part, in order
  qsizetype fixed = 0;       // characters outside the placeholders
};

const QRegularExpression& Placeholder() {
  static const QRegularExpression placeholder(u"%([1-9])"_s);
  return placeholder;
}

Pattern MatcherOf(const QString& source) {
  Pattern pattern{source.toUtf8(), {}, {}, 0};
  QString expression;
  qsizetype at = 0;
  for (auto parts = Placeholder().globalMatch(source); parts.hasNext();) {
    const QRegularExpressionMatch part = parts.next();
    expression += QRegularExpression::escape(source.mid(at, part.capturedStart() - at));
    expression += u"(.*?)"_s;
    pattern.numbers.push_back(part.captured(1).toInt());
    pattern.fixed += part.capturedStart() - at;
    at = part.capturedEnd();
  }
  expression += QRegularExpression::escape(source.mid(at));
  pattern.fixed += source.size() - at;
  pattern.match = QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                     QRegularExpression::DotMatchesEverythingOption);
  pattern.match.optimize();
  return pattern;
}

const QSet<QString>& MarkedTexts() {
  static const QSet<QString> marked = [] {
    QSet<QString> all;
    for (const char* text : CoreTexts()) all.insert(QString::fromUtf8(text));
    return all;
  }();
  return marked;
}

// The patterns, the longest fixed part first: the most specific one wins, and a general one
// ("%1 \u2014 %2") only translates the marked parts of a line. Made when a line first needs
// them, not at the window's start (the grid's headings are marked texts).
const std::vector<Pattern>& Patterns() {
  static const std::vector<Pattern> patterns = [] {
    std::vector<Pattern> all;
    for (const char* text : CoreTexts()) {
      const QString source = QString::fromUtf8(text);
      if (!source.contains(Placeholder())) continue;
      QString fixed = source;
      if (fixed.remove(Placeholder()).trimmed().isEmpty()) continue;
      all.push_back(MatcherOf(source));
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Pattern& a, const Pattern& b) { return a.fixed > b.fixed; });
    return all;
  }();
  return patterns;
}

QString Translate(const QByteArray& source) {
  return QCoreApplication::translate(kContext, source.constData());
}

// %1 to %9 of a translated pattern replaced in one pass.
QString Fill(const QString& pattern, const QStringList& parts) {
  QString text;
  text.reserve(pattern.size());
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' &&
        pattern[i + 1] <= u'9') {
      const qsizetype number = pattern[i + 1].unicode() - u'1';
      if (number < parts.size()) {
        text += parts[number];
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

// Which pattern a line was made from, and its parts as the core wrote them.
struct Match {
  const Pattern* pattern = nullptr;
  QStringList parts;
};

// The grid asks for the same cells at every repaint: a line is matched once (the match does
// not depend on the language, only the translation looked up afterwards does).
Match MatchOf(const QString& line) {
  static QHash<QString, Match> matched;
  if (const auto known = matched.constFind(line); known != matched.constEnd()) return *known;
  if (matched.size() >= 4096) matched.clear();
  Match match;
  for (const Pattern& pattern : Patterns()) {
    const QRegularExpressionMatch found = pattern.match.match(line);
    if (!found.hasMatch()) continue;
    match.pattern = &pattern;
    for (std::size_t i = 0; i < pattern.numbers.size(); ++i)
      match.parts << found.captured(static_cast<int>(i) + 1);
    break;
  }
  return *matched.insert(line, std::move(match));
}

QString Translated(const QString& text) {
  if (MarkedTexts().contains(text)) return Translate(text.toUtf8());
  if (text.contains(u'\n')) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) line = Translated(line);
    return lines.join(u'\n');
  }
  const Match match = MatchOf(text);  // a copy: the parts add matches of their own
  if (!match.pattern) return text;
  QStringList parts(9);
  for (std::size_t i = 0; i < match.pattern->numbers.size(); ++i)
    parts[match.pattern->numbers[i] - 1] = Translated(match.parts[static_cast<qsizetype>(i)]);
  return Fill(Translate(match.pattern->source), parts);
}

}  // namespace

QString T(std::string_view coreText) {
  return Translated(Q(coreText));
}

QString T(const ShownText& text) {
  QStringList parts;
  for (const std::string& part : text.args) parts << T(part);
  return Fill(Translate(Q(text.pattern).toUtf8()), parts);
}

}  // namespace tavrisk::gui
