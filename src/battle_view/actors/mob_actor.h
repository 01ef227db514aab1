#pragma once

#include <QString>

#include "battle_view/actors/actor_view.h"
#include "battle_view/actors/board_depth.h"
#include "data/entities/tower_entity.h"
#include "engine/tweens/tweens.h"

namespace quarn {

/// A mob on a board: its picture, its health, and the ice and net over it while it is frozen.
/// Hidden until shown; it grows in, shrinks out when it dies, and shrinks and grows back when it is
/// sent back along the path.
class MobActor : public quarn::ActorView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString icon MEMBER _icon NOTIFY looksChanged)
  Q_PROPERTY(bool boss MEMBER _boss NOTIFY looksChanged)
  Q_PROPERTY(int size MEMBER _size NOTIFY looksChanged)  // 0 small, 1 medium, 2 huge, 3 boss
  Q_PROPERTY(QString healthText MEMBER _healthText NOTIFY healthChanged)
  Q_PROPERTY(qreal iceOpacity MEMBER _iceOpacity NOTIFY freezeChanged)
  Q_PROPERTY(bool netShown MEMBER _netShown NOTIFY freezeChanged)
  Q_PROPERTY(bool lead MEMBER _lead NOTIFY marksChanged)  // the nearest to leaking on its board
  // False while a label nearer the front would lie under or over its own.
  Q_PROPERTY(bool labelShown MEMBER _labelShown NOTIFY marksChanged)
  Q_PROPERTY(qreal freezeAlphaMod MEMBER _freezeAlphaMod)
  Q_PROPERTY(qreal labelZ READ LabelZ CONSTANT)  // its health tab's z in the actor layer

 public:
  static constexpr int ShowMs = 300;
  static constexpr int DieMs = 300;
  static constexpr int TeleportHalfMs = 200;

  explicit MobActor(QQuickItem* parent = nullptr);

  void SetLooks(const QString& icon, bool boss, int size);
  bool IsShown() const { return _shown; }
  bool IsDead() const { return _dead; }
  bool IsBusy() const { return _busy; }

  void Show();
  void Die();
  void Teleport();
  void SetHealth(int health);
  /// Ice fades in with each freeze that holds; the net is on or off.
  void UpdateFreeze(FreezeType kind, int counter);
  void SetLead(bool lead);
  void SetLabelShown(bool shown);

  /// Where the fixed step put it; between steps it glides on at the same pace.
  void SetPosition(QVector3D position) override;
  /// `share` of the way to the next fixed step.
  void Glide(float share);

  QString HealthText() const { return _healthText; }
  qreal IceOpacity() const { return _iceOpacity; }
  bool NetShown() const { return _netShown; }
  bool Lead() const { return _lead; }
  bool LabelShown() const { return _labelShown; }
  static qreal LabelZ() { return HealthLabelZ; }

 signals:
  void looksChanged();
  void healthChanged();
  void freezeChanged();
  void marksChanged();

 private:
  void Place(QVector3D position) { ActorView::SetPosition(position); }

  QString _icon;
  bool _boss = false;
  int _size = 0;
  QString _healthText;
  int _health = 0;
  bool _healthSet = false;
  qreal _iceOpacity = 0;
  qreal _freezeAlphaMod = 70.0 / 255;
  bool _netShown = false;
  bool _lead = false;
  bool _labelShown = true;
  bool _shown = false;
  bool _dead = false;
  bool _busy = false;
  QVector3D _at;    // where the last fixed step put it
  QVector3D _pace;  // its move over one fixed step
  Tweener _scaling;
};

}  // namespace quarn
