#include "engine/device/open_url.h"

#include <QDesktopServices>
#include <QUrl>

namespace quarn {

bool OpenUrl(std::string_view url) {
  const QUrl address(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())));
  // Only the web: a file or a program's scheme from game data is not for the browser to open.
  if (!address.isValid() || (address.scheme() != "https" && address.scheme() != "http"))
    return false;
  return QDesktopServices::openUrl(address);
}

}  // namespace quarn
