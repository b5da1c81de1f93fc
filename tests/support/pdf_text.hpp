/*
 * PdfTextLines has PdfStreams cut the file into stream bodies by keyword, without parsing objects
 * or the cross-reference table. It then goes over the bodies twice: first the character maps fill
 * one table from glyph code to character, then the text is looked up in it. Two passes are needed
 * because a map may stand later in the file than the text that uses it.
 */
#pragma once
// The text lines of a PDF file as Qt's printing writes it, for tests that print to a file:
// streams are inflated, each font's ToUnicode map read, and the glyphs of every text object
// (BT ... ET) mapped back to characters, one line per text object.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace tavrisk::testing {

inline QList<QByteArray> PdfStreams(const QByteArray& pdf) {
  QList<QByteArray> streams;
  qsizetype at = 0;
  while ((at = pdf.indexOf("stream", at)) >= 0) {
    // "endstream" contains the keyword too; its six letters are skipped so that it does not open a
    // stream.
    if (at >= 3 && pdf.mid(at - 3, 3) == "end") {
      at += 6;
      continue;
    }
    qsizetype start = at + 6;
    // The line end after the keyword is not part of the data; left in, it would spoil the zlib
    // header.
    if (pdf.mid(start, 2) == "\r\n")
      start += 2;
    else if (pdf.at(start) == '\n')
      start += 1;
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) break;
    const QByteArray dict = pdf.mid(pdf.lastIndexOf("<<", at), at - pdf.lastIndexOf("<<", at));
    QByteArray data = pdf.mid(start, end - start);
    if (dict.contains("/FlateDecode")) {
      // qUncompress wants the expected size as four big-endian bytes ahead of the zlib data, which
      // a PDF lacks. Eight times the packed size is an estimate, 8000 for 1000 bytes; Qt enlarges
      // its buffer if that falls short.
      QByteArray sized(4, '\0');
      qToBigEndian<quint32>(static_cast<quint32>(data.size() * 8), sized.data());
      data = qUncompress(sized + data);
    }
    streams << data;
    at = end + 9;
  }
  return streams;
}

// One mapped character. Fonts where tab and blank share a glyph may map it to the tab.
inline QString Character(uint unicode) {
  return unicode == '\t' ? u" "_qs : QString(QChar(char16_t(unicode)));
}

inline QStringList PdfTextLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> streams = PdfStreams(file.readAll());
  QHash<uint, QString> glyphs;
  static const QRegularExpression bfchar(u"<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"_qs);
  // "<lo> <hi> <first>" or "<lo> <hi> [<u1> <u2> ...]".
  static const QRegularExpression bfrange(
      u"<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"_qs);
  static const QRegularExpression code(u"<([0-9A-Fa-f]+)>"_qs);
  for (const QByteArray& s : streams) {
    if (!s.contains("begincmap")) continue;
    const QString text = QString::fromLatin1(s);
    for (qsizetype at = 0; (at = text.indexOf(u"beginbfrange"_qs, at)) >= 0;) {
      const qsizetype end = text.indexOf(u"endbfrange"_qs, at);
      auto it = bfrange.globalMatch(text.mid(at, end - at));
      while (it.hasNext()) {
        const auto m = it.next();
        const uint lo = m.captured(1).toUInt(nullptr, 16);
        const uint hi = m.captured(2).toUInt(nullptr, 16);
        if (m.capturedLength(3) > 0) {
          const uint first = m.captured(3).toUInt(nullptr, 16);
          // Codes count up together with characters: <0003> <0005> <0041> maps 3 to A, 4 to B and
          // 5 to C.
          for (uint g = lo; g <= hi; ++g) glyphs[g] = Character(first + g - lo);
          continue;
        }
        auto each = code.globalMatch(m.captured(4));
        // The bracketed form names a character for each code; the loop ends with the range or the
        // list, whichever is shorter.
        for (uint g = lo; g <= hi && each.hasNext(); ++g)
          glyphs[g] = Character(each.next().captured(1).toUInt(nullptr, 16));
      }
      at = end;
    }
    for (qsizetype at = 0; (at = text.indexOf(u"beginbfchar"_qs, at)) >= 0;) {
      const qsizetype end = text.indexOf(u"endbfchar"_qs, at);
      auto it = bfchar.globalMatch(text.mid(at, end - at));
      while (it.hasNext()) {
        const auto m = it.next();
        glyphs[m.captured(1).toUInt(nullptr, 16)] = Character(m.captured(2).toUInt(nullptr, 16));
      }
      at = end;
    }
  }
  QStringList lines;
  for (const QByteArray& s : streams) {
    if (s.contains("begincmap")) continue;
    const QString content = QString::fromLatin1(s);
    for (qsizetype at = 0; (at = content.indexOf(u"BT"_qs, at)) >= 0;) {
      const qsizetype end = content.indexOf(u"ET"_qs, at);
      if (end < 0) break;
      QString line;
      auto it = code.globalMatch(content.mid(at, end - at));
      while (it.hasNext()) {
        const QString codes = it.next().captured(1);
        // Each glyph code is four hex digits, so "00030004" is glyphs 3 and 4. A shorter remainder
        // is dropped, and a code without a mapping shows as "?".
        for (qsizetype i = 0; i + 4 <= codes.size(); i += 4)
          line += glyphs.value(codes.mid(i, 4).toUInt(nullptr, 16), u"?"_qs);
      }
      // Added even when empty, so a text object without hex strings still counts as a line.
      lines << line;
      at = end + 2;
    }
  }
  return lines;
}

}  // namespace tavrisk::testing
