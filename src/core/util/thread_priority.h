#pragma once

namespace quarn {

/// Lowers the calling thread's priority below the rest of its process, for work that runs beside
/// the main thread and is waited for only later: where cores are few, the main thread and what it
/// waits on first get them, and this work takes what they leave. Where the system refuses, nothing
/// changes.
void GiveWayToOtherThreads();

}  // namespace quarn
