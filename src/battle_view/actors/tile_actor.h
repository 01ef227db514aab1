#pragma once

#include <QString>

#include "battle_view/actors/actor_view.h"

namespace quarn {

/// One tile under the path or a tower's place; decoration only.
class TileActor : public quarn::ActorView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString sprite MEMBER _sprite NOTIFY spriteChanged)

 public:
  using ActorView::ActorView;

  void SetSprite(const QString& sprite) {
    _sprite = sprite;
    emit spriteChanged();
  }
  QString Sprite() const { return _sprite; }

 signals:
  void spriteChanged();

 private:
  QString _sprite;
};

}  // namespace quarn
