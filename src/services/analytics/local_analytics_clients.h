/*
 * Declares four clients that write their calls to a file, stamped by a clock. Both are borrowed by
 * reference and must outlive the client. Calls run straight through on the caller's thread, with
 * no lock here or in the file class. No client checks the order of its calls; the order only
 * changes what the lines say and what is masked.
 */
#pragma once

#include "core/device/clock.h"
#include "core/util/pinned.h"
#include "services/analytics/analytics_clients.h"
#include "services/analytics/json_lines_file.h"
#include "services/crash_reports/local_crash_reporter.h"

// Stand-ins for the analytics services: each call becomes one JSON object on a line of its own
// file, {"time": Unix ms, "call": ..., ...}. Keys are never written; an init line only tells
// whether one was given.

namespace quarn {

// EnableSessionEvents has to come before Init to show in the init line. Init has to come before
// the events if the key is to be masked in them.
class LocalAmplitudeClient final : public IAmplitudeClient, Pinned {
 public:
  LocalAmplitudeClient(JsonLinesFile& file, const IClock& clock) : _file(file), _clock(clock) {}

  void EnableSessionEvents() override;
  void Init(std::string_view apiKey) override;
  void LogEvent(std::string_view name, const EventValues& properties) override;
  void LogRevenue(std::string_view productId, int quantity, double price) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

 private:
  JsonLinesFile& _file;
  const IClock& _clock;
  // Read only by Init, for its line; events are written whether it is set or not.
  bool _sessionEvents = false;
};

// Has no Init, so it writes from the moment it is built.
class LocalFirebaseClient final : public IFirebaseClient, Pinned {
 public:
  LocalFirebaseClient(JsonLinesFile& file, const IClock& clock, LocalCrashReporter& crashReporter)
      : _file(file), _clock(clock), _crashReporter(crashReporter) {}

  void LogEvent(std::string_view name, const EventValues& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetCrashCustomKey(std::string_view name, std::string_view value) override;

 private:
  JsonLinesFile& _file;
  const IClock& _clock;
  // Borrowed like the file, so it must outlive this client too.
  LocalCrashReporter& _crashReporter;
};

// Init has the developer key masked but writes the app id as it is. Start only adds its line:
// SendEvent writes before it as well.
class LocalAppsFlyerClient final : public IAppsFlyerClient, Pinned {
 public:
  LocalAppsFlyerClient(JsonLinesFile& file, const IClock& clock) : _file(file), _clock(clock) {}

  void Init(std::string_view devKey, std::string_view appId) override;
  void Start() override;
  void SendEvent(std::string_view name, const EventValues& values) override;

 private:
  JsonLinesFile& _file;
  const IClock& _clock;
};

/// Starts at once and never covers the game.
class LocalFacebookClient final : public IFacebookClient, Pinned {
 public:
  LocalFacebookClient(JsonLinesFile& file, const IClock& clock) : _file(file), _clock(clock) {}

  bool IsInitialized() const override { return _isInitialized; }
  void Init(std::function<void()> onInitialized,
            std::function<void(bool isGameShown)> onHideGame) override;
  void ActivateApp() override;

 private:
  JsonLinesFile& _file;
  const IClock& _clock;
  // Set by Init and never cleared; a second Init writes its line and calls back again.
  bool _isInitialized = false;
};

}  // namespace quarn
