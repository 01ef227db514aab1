/*
 * Rewrites the game's tags as the markup Qt draws. One pass over the tag matches copies the text
 * between them, escaped, and puts a replacement where each accepted tag stood. A count of open
 * colours keeps the font tags of the result balanced.
 */
#include "engine/text/rich_text.h"

#include <iterator>

#include <QColor>
#include <QRegularExpression>

namespace quarn {
namespace {

/// The game writes alpha last, Qt first.
QString QtColor(QString color) {
  // Nine characters are a '#' and four pairs: "#11223380" becomes "#80112233". A seven-character
  // colour or a colour name goes on unchanged.
  if (color.size() == 9 && color.startsWith('#')) color = '#' + color.right(2) + color.mid(1, 6);
  return QColor::isValidColorName(color) ? color : QString();
}

QString Image(const QUrl& url, int size) {
  if (url.isEmpty()) return {};
  return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\">")
      .arg(url.toString().toHtmlEscaped())
      .arg(size);
}

}  // namespace

QString ToStyledText(const QString& gameText, const std::function<QUrl(const QString&)>& spriteUrl,
                     int spriteSize) {
  // Groups 2, 3 and 5 hold the colour, the sprite number and the sprite name; groups 1 and 4 catch
  // an optional quote, which must then be closed as well.
  static const QRegularExpression tag(
      R"(<color=("?)([#A-Za-z0-9]+)\1>|</color>|<sprite=(\d+)>|<sprite name=("?)([^">]+)\4>)");
  QString styled;
  int openColors = 0;
  qsizetype written = 0;
  const auto writePlain = [&](qsizetype end) {
    styled += gameText.mid(written, end - written).toHtmlEscaped().replace('\n', "<br>");
  };
  for (auto match = tag.globalMatch(gameText); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    writePlain(found.capturedStart());
    // Moved past the tag before the tag is judged, so one that a `continue` below drops leaves
    // nothing in the result.
    written = found.capturedEnd();
    if (found.hasCaptured(2)) {
      const QString color = QtColor(found.captured(2));
      if (color.isEmpty()) continue;
      styled += "<font color=\"" + color + "\">";
      ++openColors;
    } else if (found.captured(0) == "</color>") {
      if (openColors == 0) continue;
      styled += "</font>";
      --openColors;
    } else if (found.hasCaptured(3)) {
      const int index = found.captured(3).toInt();
      if (index < 0 || index >= static_cast<int>(std::size(SpriteSheet))) continue;
      styled += Image(spriteUrl(SpriteSheet[index]), spriteSize);
    } else {
      styled += Image(spriteUrl(found.captured(5)), spriteSize);
    }
  }
  writePlain(gameText.size());
  for (; openColors > 0; --openColors) styled += "</font>";
  return styled;
}

}  // namespace quarn
