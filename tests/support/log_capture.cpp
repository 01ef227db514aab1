/*
 * Copies each message into its list, since a string_view owns nothing.
 */
#include "support/log_capture.h"

namespace quarn {

void LogCapture::Info(std::string_view message) {
  Infos.emplace_back(message);
}

void LogCapture::Error(std::string_view message) {
  Errors.emplace_back(message);
}

}  // namespace quarn
