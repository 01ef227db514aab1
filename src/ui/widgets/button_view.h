#pragma once

#include <functional>
#include <vector>

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "engine/tweens/tweens.h"

namespace quarn {

/// A pressable area: it shrinks while held and springs back, and a press that is let go over it is
/// a click. Its QML gives the look; `pressedScale` and `pressMs` the motion.
class ButtonView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)
  Q_PROPERTY(bool pressed READ Pressed NOTIFY pressedChanged)
  Q_PROPERTY(qreal pressedScale MEMBER _pressedScale)
  Q_PROPERTY(int pressMs MEMBER _pressMs)

 public:
  explicit ButtonView(QQuickItem* parent = nullptr);

  /// Adds a listener; listeners accumulate, and run in the order they were added.
  void SetOnClick(std::function<void()> onClick) { _onClick.push_back(std::move(onClick)); }

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool Pressed() const { return _pressed; }

 signals:
  void clicked();
  void interactableChanged();
  void pressedChanged();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void touchEvent(QTouchEvent* event) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void Press();
  void Release(bool isClick);
  void SetPressed(bool pressed);

  bool _interactable = true;
  bool _pressed = false;
  qreal _pressedScale = 0.9;
  int _pressMs = 150;
  Tweener _tweener;
  std::vector<std::function<void()>> _onClick;
};

}  // namespace quarn
