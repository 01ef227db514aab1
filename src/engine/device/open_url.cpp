#include "engine/device/open_url.h"

#include <QDesktopServices>
#include <QUrl>

namespace quarn {

bool OpenUrl(std::string_view url) {
  const QUrl address(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())));
  // Only the web and mail: a file or a program's scheme from game data is not for the desktop to
  // open.
  const QString scheme = address.scheme();
  if (!address.isValid() || (scheme != "https" && scheme != "http" && scheme != "mailto"))
    return false;
  return QDesktopServices::openUrl(address);
}

}  // namespace quarn
