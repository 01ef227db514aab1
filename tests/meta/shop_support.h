#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "meta/meta_support.h"

namespace quarn {

inline void Give(TestClient& client, std::string_view itemId, int amount) {
  GiveInGameItemCommandData give;
  give.ItemId = std::string(itemId);
  give.Amount = amount;
  client.Invoke(give);
}

/// Lets `ms` pass in steps of `stepMs`, with a frame at the end of each: faster than frame by
/// frame.
inline void Skip(TestClient& client, std::int64_t ms, std::int64_t stepMs = 3'600'000) {
  for (; ms > 0; ms -= stepMs) {
    client.Clock.Advance(std::min(ms, stepMs) - TestClient::FrameMs);
    client.Advance(TestClient::FrameMs);
  }
}

/// The shop's section that the schedule entry made; the test fails without one.
inline ShopSectionModel& Section(Client& client, std::string_view scheduleId) {
  ShopSectionModel* section = GetGeneratedSection(client.Data.Account.MainShopSections, scheduleId);
  if (!section) throw std::logic_error("no such section");
  return *section;
}

/// A client that can be closed and started again on the same device, with the player's state
/// carried over as a save would carry it.
class RestartingClient : public TestDevice {
 public:
  explicit RestartingClient(const TestClientOptions& options = {})
      : TestDevice(options), _setup(MakeSetup(options)) {
    _client = std::make_unique<Client>(_setup);
    _client->Start();
  }

  Client& operator*() { return *_client; }
  Client* operator->() { return _client.get(); }

  void Restart() {
    const GameContext saved = _client->Data.Game;
    _client.reset();
    _client = std::make_unique<Client>(_setup);
    _client->Data.Game = saved;
    _client->Start();
  }

  void Advance(int ms) {
    for (; ms > 0; ms -= FixedStepMs) {
      Clock.Advance(std::min(ms, FixedStepMs));
      _client->Advance(std::min(ms, FixedStepMs));
    }
  }

 private:
  ClientSetup _setup;
  std::unique_ptr<Client> _client;
};

}  // namespace quarn
