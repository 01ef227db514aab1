#pragma once

#include "battle_view/actors/actor_view.h"
#include "engine/tweens/tweens.h"

namespace quarn {

/// A mine on the path. When it goes it bursts first, for `destroyDelay` ms, if it has a burst.
class MineActor : public quarn::ActorView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool bursting MEMBER _bursting NOTIFY burstingChanged)
  Q_PROPERTY(int destroyDelay MEMBER _destroyDelayMs)  // ms; 0 goes at once

 public:
  using ActorView::ActorView;

  void SelfDestroy() override {
    if (_destroyDelayMs <= 0) {
      ActorView::SelfDestroy();
      return;
    }
    _bursting = true;
    emit burstingChanged();
    QAbstractAnimation* fade = MakeTween(*this, "opacity", 0.0, _destroyDelayMs, Ease::Linear);
    connect(fade, &QAbstractAnimation::finished, this, [this] { ActorView::SelfDestroy(); });
    Play(fade);
  }
  bool Bursting() const { return _bursting; }

 signals:
  void burstingChanged();

 private:
  bool _bursting = false;
  int _destroyDelayMs = 450;
};

/// Spikes on the path; they go at once.
class SpikesActor : public quarn::ActorView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ActorView::ActorView;
};

/// A swirl where a mob was sent back and where it comes out. Its QML plays it on `played`, then
/// hides it, which frees it for the next.
class TeleportActor : public quarn::ActorView {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int PlayMs = 1300;

  using ActorView::ActorView;

  bool IsActive() const { return isVisible(); }
  void Play(QVector3D position) {
    SetPosition(position);
    setVisible(true);
    emit played();
  }

 signals:
  void played();
};

/// A number or a short text that rises from a mob or a tower and fades; hidden when done, and then
/// free for the next.
class DamageLabel : public quarn::ActorView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text MEMBER _text NOTIFY played)

 public:
  static constexpr int PlayMs = 500;

  using ActorView::ActorView;

  bool IsActive() const { return isVisible(); }
  void ShowText(QVector3D position, const QString& text) {
    _text = text;
    SetPosition(position);
    setVisible(true);
    emit played();
  }
  QString Text() const { return _text; }

 signals:
  void played();

 private:
  QString _text;
};

}  // namespace quarn
