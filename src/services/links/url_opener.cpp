/*
 * Logs each address and keeps it in call order, repeats included.
 */
#include "services/links/url_opener.h"

#include "core/log/log.h"

namespace quarn {

void LoggedUrlOpener::OpenUrl(std::string_view url) {
  Log::Info("Open URL {}", url);
  _opened.emplace_back(url);
}

}  // namespace quarn
