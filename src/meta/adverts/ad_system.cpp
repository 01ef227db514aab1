/*
 * Waits for the game-loaded task, initialises the ad service, then keeps a cycle going: load an
 * advert, show it on request, and load the next when it closes. The service's callbacks hop to the
 * main thread before they touch state, so Show and the handlers share the reward callback and
 * placement without a lock.
 */
#include "meta/adverts/ad_system.h"

#include "core/log/log.h"

namespace quarn {
namespace {

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

}  // namespace

AdSystem::AdSystem(const Ports& ports, const TaskTrackerSystem& tasks) : _ports(ports) {
  Log::Info("[AdMob] Admob initialize started");
  _loaded = tasks.TaskFinished().Subscribe([this](std::string_view task) {
    if (task == GameLoadedTask) Start();
  });
}

void AdSystem::Start() {
  _ports.Service.SetTestDevices(IsDebugBuild ? _ports.Ads.TestDevices : std::vector<std::string>{});
  _ports.Service.Initialize([this] {
    _ports.MainThread.RunOnMainThread([this] {
      Log::Info("[AdMob] Admob initialized");
      CreateAndLoad();
    });
  });
}

void AdSystem::CreateAndLoad() {
  const std::string& unitId = IsDebugBuild ? _ports.Ads.DebugUnitId : _ports.Ads.ReleaseUnitId;
  Log::Info("[AdMob] adUnit: {}", unitId);

  // The network raises these on a thread of its own.
  const auto onMainThread = [this](std::function<void()> work) {
    // Holds the work by value, since the handlers outlive this call; `this` must still be alive
    // when they run.
    return [this, work = std::move(work)] { _ports.MainThread.RunOnMainThread(work); };
  };
  AdHandlers handlers{
      .Loaded = onMainThread([this] {
        Log::Info("[AdMob] Admob Loaded");
        // Going through false makes the following true a change even if the flag was already true,
        // so subscribers hear this load too.
        _isLoaded.Set(false);
        _isLoaded.Set(true);
      }),
      .Rewarded = onMainThread([this] {
        if (_onRewarded) _onRewarded();
        _ports.Analytics.LogAdComplete(_placement);
      }),
      .Closed = onMainThread([this] {
        // Undoes the StopMusic of Show, as far as the player's sound settings allow.
        _ports.Sound.UpdateBySoundSettings();
        _isLoaded.Set(false);
        CreateAndLoad();
      }),
      .FailedToLoad = onMainThread([] { Log::Info("[AdMob] Ad load Error"); }),
  };

  AdRequest request;
  if (!_ports.Settings.IsPersonalizeAdsEnabled) request.Extras.emplace_back("npa", "1");
  _ports.Service.Load(unitId, request, std::move(handlers));
}

void AdSystem::Show(std::string_view placement, std::function<void()> onRewarded) {
  // Kept only for an advert that shows: a call while another plays must not take its reward.
  if (!_ports.Service.IsLoaded()) return;
  // Both are stored before the service shows the advert, because the Rewarded handler reads them
  // later.
  _onRewarded = std::move(onRewarded);
  _placement = std::string(placement);
  _ports.Sound.StopMusic();
  _ports.Service.Show();
  _ports.Analytics.LogAdStart(placement);
}

}  // namespace quarn
