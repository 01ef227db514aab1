#pragma once

#include <QtGlobal>

#include "core/log/log_system.h"
#include "core/util/pinned.h"

namespace quarn {

/// A window benchmark's process, from its first line: drawn offscreen by the software renderer, as
/// the targets are set, and logging only errors, so that the figures stand alone on the console.
class OffscreenBench : Pinned {
 public:
  OffscreenBench() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    Log::Init(&_log);
  }

 private:
  ErrorsOnlyLog _log;
};

}  // namespace quarn
