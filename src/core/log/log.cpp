#include "core/log/log.h"

#include <mutex>
#include <stdexcept>

namespace quarn {
namespace {

std::recursive_mutex mutex;  // recursive: a log system may itself have a failure to log
ILogSystem* connected = nullptr;

ILogSystem& Connected(std::string_view level) {
  if (!connected) {
    throw std::logic_error(fmt::format("[Log] Unable to log {} when Log is not inited", level));
  }
  return *connected;
}

}  // namespace

ILogSystem* Log::Init(ILogSystem* logSystem) {
  const std::scoped_lock lock(mutex);
  return logSystem ? std::exchange(connected, logSystem) : connected;
}

void Log::WriteInfo(std::string_view message) {
  const std::scoped_lock lock(mutex);
  Connected("Info").Info(message);
}

void Log::WriteError(std::string_view message) {
  const std::scoped_lock lock(mutex);
  Connected("Error").Error(message);
}

}  // namespace quarn
