#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "core/loop/update_system.h"
#include "core/util/pinned.h"
#include "data/match/time_provider.h"

namespace quarn {

/// A label counting down to a server time; its QML shows `text`.
class CountdownView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text NOTIFY changed)
  Q_PROPERTY(bool finished READ Finished NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  std::int64_t TargetTime() const { return _targetTime; }  // server ms; 0 or less: not drawn
  void SetTargetTime(std::int64_t targetTime) {
    _targetTime = targetTime;
    _finished = false;
    emit changed();
  }
  bool Finished() const { return _finished; }
  void SetFinished(bool finished) {
    _finished = finished;
    emit changed();
  }
  const QString& Text() const { return _text; }
  void SetText(const QString& text) {
    _text = text;
    emit changed();
  }

 signals:
  void changed();

 private:
  std::int64_t _targetTime = 0;
  bool _finished = false;
  QString _text;
};

/// "mm:ss" under an hour, "hh:mm" from an hour on; each part two digits or more.
std::string CountdownText(std::int64_t remainingMs, bool& finished);

/// Redraws its countdowns once a second of the game's clock; a countdown whose view has gone is
/// dropped.
class CountdownPresenter : Pinned {
 public:
  CountdownPresenter(const ITimeProvider& time, UpdateSystem& updates)
      : _time(time), _updates(updates) {}
  ~CountdownPresenter();

  void Start();

  /// Draws it at once, then each second.
  void Register(CountdownView& view);

 private:
  void Update();
  void Draw(CountdownView& view, std::int64_t now) const;

  const ITimeProvider& _time;
  UpdateSystem& _updates;
  HandlerToken _frame = HandlerToken::None;
  std::int64_t _lastSecond = -1;
  std::vector<QPointer<CountdownView>> _views;
};

}  // namespace quarn
