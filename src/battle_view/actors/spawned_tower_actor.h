#pragma once

#include <functional>

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "engine/tweens/tweens.h"

namespace quarn {

class TowerOutline;

/// A tower standing on a board: its stone, its quality frame with the stack level, and the outline
/// that gains a corner for each stack. Its position is its centre in the actor layer.
class SpawnedTowerActor : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString iconAddress MEMBER _iconAddress NOTIFY changed)
  Q_PROPERTY(QString frameAddress MEMBER _frameAddress NOTIFY changed)
  Q_PROPERTY(bool dimmed MEMBER _dimmed NOTIFY changed)  // can't merge with the dragged tower
  Q_PROPERTY(bool marked MEMBER _marked NOTIFY changed)  // can take the dragged tower
  Q_PROPERTY(QPointF centre READ Position WRITE SetCentre NOTIFY moved)

 public:
  explicit SpawnedTowerActor(QQuickItem* parent = nullptr);

  QPointF Position() const { return {x() + width() / 2, y() + height() / 2}; }
  /// At once, or shrinking away, jumping and growing back.
  void SetPosition(QPointF position, bool withAnimation);
  /// The outline in the tower's colour, unfolding from small to whole in a quarter second.
  void Init(const QColor& color, int vertexAmount);
  /// Shrinks away and stays, inactive, until it is shown or destroyed.
  void Hide();
  /// Grows back after `Hide`.
  void Show();
  void SetFrame(const QString& frameAddress);
  void SetDimming(bool dimmed, bool marked);
  void Select();
  /// Shrinks away, then is gone.
  void SelfDestroy();
  void SetIcon(const QString& iconAddress);

  QString IconAddress() const { return _iconAddress; }
  QString FrameAddress() const { return _frameAddress; }
  bool Dimmed() const { return _dimmed; }
  bool Marked() const { return _marked; }
  bool Hidden() const { return _hidden; }
  TowerOutline* Outline();

 signals:
  void changed();
  void moved();

 protected:
  void componentComplete() override;

 private:
  void SetCentre(QPointF centre);
  void Shrink(std::function<void()> then);

  QString _iconAddress;
  QString _frameAddress;
  bool _dimmed = false;
  bool _marked = false;
  bool _hidden = false;
  Tweener _selectTweener;
  Tweener _scaleTweener;
  Tweener _outlineTweener;
};

}  // namespace quarn
