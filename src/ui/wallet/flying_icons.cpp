/*
 * Turns an amount of an item into pooled icons that travel across the overlay.
 * `CreateFlyingObjects` maps both ends into overlay coordinates and draws each icon's offset, bend
 * and delay into a `Flight`; `Fly` then chains the wait, the progress tween and the arrival call.
 * The tween writes the view's progress, and that signal moves the view along its path. `Start` has
 * to run first, since without a pool nothing flies.
 */
#include "ui/wallet/flying_icons.h"

#include <algorithm>
#include <cmath>

#include "core/log/log.h"
#include "engine/tweens/tweens.h"
#include "ui/wallet/tween_steps.h"

namespace quarn {

/// One icon's way: from its start along the straight line, pushed sideways by the bend.
struct FlyingIconsPresenter::Flight {
  QPointer<FlyingIconView> View;
  QPointF Start;
  QPointF Delta;   // to the destination
  QPointF Normal;  // the delta a quarter turn on, as long
  QSizeF Size;
  qreal PeakAt = 0.2;  // of the flight
  qreal Peak = 0;      // of the normal's length, either side
  int Ms = 750;
  QMetaObject::Connection Steps;

  /// The sideways bend at `t`: 0 at both ends, flat there, `Peak` at `PeakAt`.
  qreal Bend(qreal t) const {
    // Two cubic pieces, each flat at its outer end and meeting at the peak with one slope.
    const qreal slope = 0.5 * (Peak / PeakAt - Peak / (1 - PeakAt));
    // A cubic Hermite piece over `s` from 0 to 1. The slopes are per unit of `t`, so each is
    // scaled by its piece's length.
    auto hermite = [](qreal s, qreal p0, qreal p1, qreal m0, qreal m1, qreal length) {
      const qreal s2 = s * s, s3 = s2 * s;
      return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * m0 * length +
             (-2 * s3 + 3 * s2) * p1 + (s3 - s2) * m1 * length;
    };
    // With `Peak` 0.1 at 0.2 the shared slope is 0.5 * (0.5 - 0.125) = 0.1875. `PeakAt` must lie
    // strictly between 0 and 1, as both it and its remainder divide.
    if (t <= PeakAt) return hermite(t / PeakAt, 0, Peak, 0, slope, PeakAt);
    return hermite((t - PeakAt) / (1 - PeakAt), Peak, 0, slope, 0, 1 - PeakAt);
  }

  void Step(qreal t) const {
    if (!View) return;
    // The normal is as long as the delta, so the bend grows with the distance: 0.1 on a way of 400
    // is 40 aside.
    const QPointF at = Start + t * Delta + Bend(t) * Normal;
    View->setPosition(at - QPointF(Size.width() / 2, Size.height() / 2));
  }
};

FlyingIconsPresenter::FlyingIconsPresenter(AssetLoader& assets, const GameDataProvider& gameData,
                                           QQuickItem& overlay)
    : _assets(assets), _gameData(gameData), _overlay(&overlay) {}

void FlyingIconsPresenter::Start() {
  _pool = std::make_unique<ItemPool>(_assets, std::string(Address), *_overlay, PoolCapacity);
  _pool->CreateObjects();
}

int FlyingIconsPresenter::FlightMs(QPointF start, QPointF destination) const {
  const QPointF delta = destination - start;
  const qreal screen = _overlay ? _overlay->width() + _overlay->height() : 0;
  // On an overlay of 1000 by 500, a way of 500 takes 3 * 500 / 1500 = 1 second. An overlay without
  // a size gives the longest time.
  const qreal seconds = screen > 0 ? 3 * std::hypot(delta.x(), delta.y()) / screen : 1.5;
  return static_cast<int>(std::lround(std::clamp(seconds, 0.75, 1.5) * 1000));
}

bool FlyingIconsPresenter::CreateFlyingObjects(std::string_view itemId, QPointF start,
                                               QPointF destination, QSizeF size, int amount,
                                               std::function<void()> onDestinationReached) {
  const ItemEntity* item = _gameData.Items.Get(itemId);
  if (!item || item->IconAddress.empty()) {
    Log::Error("Unable to find an icon to fly for item {}", itemId);
    return false;
  }
  const int count = std::clamp(amount, 0, MaxAllowedIcons);
  if (count == 0 || !_pool || !_overlay) return false;
  const QPointF from = _overlay->mapFromScene(start);
  const QPointF to = _overlay->mapFromScene(destination);
  const int ms = FlightMs(from, to);
  const QString icon = QString::fromStdString(item->IconAddress);
  std::uniform_real_distribution<qreal> apart(-5, 5);
  std::uniform_real_distribution<qreal> peakAt(0.1, 0.25);
  std::uniform_real_distribution<qreal> peak(0, 0.15);
  std::uniform_int_distribution<int> side(0, 1);
  // The spread grows with the count: ten icons leave within 0.45 seconds.
  std::uniform_real_distribution<qreal> delay(0, count * 0.03 + 0.15);
  for (int index = 0; index < count; ++index) {
    auto* view = qobject_cast<FlyingIconView*>(_pool->GetObject());
    if (!view) {
      Log::Error("The flying icon '{}' can't be made", Address);
      // Once the first icon is off it holds the arrival callback, so a later failure still counts
      // as a launch.
      return index > 0;
    }
    auto flight = std::make_shared<Flight>();
    flight->View = view;
    flight->Start = from + QPointF(apart(_random), apart(_random));
    // Measured from the scattered start, so every icon still ends on the same point.
    flight->Delta = to - flight->Start;
    flight->Normal = QPointF(-flight->Delta.y(), flight->Delta.x());
    flight->Size = size;
    flight->PeakAt = peakAt(_random);
    const qreal height = peak(_random);
    flight->Peak = side(_random) == 0 ? height : -height;
    flight->Ms = ms;
    view->setSize(size);
    view->Show(icon, false);
    // A reused view still has its last flight's progress. It is reset before `Fly` connects, or
    // the reset itself would reveal the icon.
    view->SetProgress(0);
    flight->Step(0);
    // The first icon leaves at once and all fly equally long, so none lands before the one that
    // carries the callback.
    const int delayMs = index == 0 ? 0 : static_cast<int>(std::lround(delay(_random) * 1000));
    Fly(flight, delayMs,
        // Moved on the first pass only.
        // NOLINTNEXTLINE(bugprone-use-after-move)
        index == 0 ? std::move(onDestinationReached) : nullptr);
  }
  return true;
}

void FlyingIconsPresenter::Fly(const std::shared_ptr<Flight>& flight, int delayMs,
                               std::function<void()> onArrived) {
  FlyingIconView& view = *flight->View;
  // The icon stays hidden through its wait, and the first change of progress shows it.
  flight->Steps = QObject::connect(&view, &FlyingIconView::progressChanged, &view, [flight] {
    if (!flight->View) return;
    if (!flight->View->IsIconShown())
      flight->View->Show(flight->View->property("icon").toString(), true);
    flight->Step(flight->View->Progress());
  });
  QAbstractAnimation* sequence = MakeSequence(view, {});
  if (delayMs > 0) AppendStep(*sequence, MakeWait(view, delayMs));
  AppendStep(*sequence, MakeTween(view, "progress", 1.0, flight->Ms, Ease::Linear));
  AppendStep(*sequence, MakeCall(view, [this, flight, onArrived = std::move(onArrived)] {
    // Disconnected before the view goes back to the pool, or its next flight would also drive this
    // one's path.
    QObject::disconnect(flight->Steps);
    if (onArrived) onArrived();
    if (flight->View && _pool) _pool->ReturnObject(*flight->View);
  }));
  Play(sequence);
}

}  // namespace quarn
