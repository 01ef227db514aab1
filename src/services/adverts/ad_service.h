#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarn {

/// What an advert load asks of the ad network.
struct AdRequest {
  std::vector<std::pair<std::string, std::string>> Extras;  // key, value; in order
};

/// The events of one rewarded advert. A network may raise them on a thread of its own.
struct AdHandlers {
  std::function<void()> Loaded;
  std::function<void()> Rewarded;  // the viewer has earned the reward
  std::function<void()> Closed;
  std::function<void()> FailedToLoad;
};

/// What the game needs of a network of rewarded video adverts. It holds one advert at a time.
class IAdService {
 public:
  virtual ~IAdService() = default;

  /// Before `Initialize`; the devices get test adverts only.
  virtual void SetTestDevices(std::vector<std::string> deviceIds) = 0;
  virtual void Initialize(std::function<void()> onInitialized) = 0;

  /// Starts loading an advert of the unit, in place of the one held.
  virtual void Load(std::string_view unitId, const AdRequest& request, AdHandlers handlers) = 0;

  /// Whether the advert held has loaded and not yet been shown.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

/// Adverts on this machine, shown to nobody. Whoever stands in for the network and the viewer, a
/// window or a test, answers each step: the load finishes or fails, the viewer earns the reward,
/// the advert closes.
class LocalAdService final : public IAdService {
 public:
  enum class State { None, Loading, Loaded, Showing, Closed, Failed };

  void SetTestDevices(std::vector<std::string> deviceIds) override {
    _testDevices = std::move(deviceIds);
  }
  void Initialize(std::function<void()> onInitialized) override { onInitialized(); }
  void Load(std::string_view unitId, const AdRequest& request, AdHandlers handlers) override;
  bool IsLoaded() const override { return _state == State::Loaded; }
  void Show() override;

  State GetState() const { return _state; }
  const std::string& UnitId() const { return _unitId; }
  const AdRequest& LastRequest() const { return _request; }
  const std::vector<std::string>& TestDevices() const { return _testDevices; }

  // Each answers only in the state it follows from, and says whether it did.
  bool FinishLoading();  // from Loading
  bool FailLoading();    // from Loading
  bool Reward();         // from Showing, once
  bool Close();          // from Showing

 private:
  State _state = State::None;
  bool _isRewarded = false;
  std::string _unitId;
  AdRequest _request;
  AdHandlers _handlers;
  std::vector<std::string> _testDevices;
};

}  // namespace quarn
