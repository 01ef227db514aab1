#pragma once

#include <QTest>

#include "app/window/manual_scene.h"
#include "support/scene_clicks.h"
#include "ui/dialogs/popup_layer_views.h"
#include "ui/tutorial/finger_pointer_view.h"

namespace quarn {

/// A player's hand on the whole game: real presses, drags and releases at window pixels, on the
/// scene as last drawn, with a few frames after each.
class Player {
 public:
  explicit Player(ManualScene& scene) : _scene(scene) {}

  void Tap(QPointF at) {
    (void)_scene.Grab();
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, at.toPoint());
    _scene.Play(200);
  }
  void Tap(QQuickItem& item) {
    Click(_scene, item);
    _scene.Play(200);
  }
  /// Pressed at `from`, moved there over a few frames as a finger does, let go at `to`.
  void Drag(QPointF from, QPointF to) {
    (void)_scene.Grab();
    QTest::mousePress(&Window(), Qt::LeftButton, {}, from.toPoint());
    _scene.Step();
    constexpr int Moves = 8;
    for (int i = 1; i <= Moves; ++i) {
      QTest::mouseMove(&Window(), (from + (to - from) * i / Moves).toPoint(), 1);
      _scene.Step();
    }
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, to.toPoint());
    _scene.Play(300);
  }

  /// Presses the button of the shown dialog that reads `label`; false when there is none.
  [[nodiscard]] bool PressInDialog(CustomPopupView& shell, const QString& label) {
    (void)_scene.Grab();
    for (PopupButtonView* button : FindAll<PopupButtonView>(shell)) {
      if (!button->isVisible() || button->Text() != label) continue;
      Tap(*button);
      return true;
    }
    return false;
  }

  /// Where the tutorial's hand touches the screen, in window pixels: its top left, as drawn.
  static QPointF Fingertip(const FingerPointerView& hand) {
    return hand.parentItem()->mapToScene(hand.position());
  }

 private:
  QQuickWindow& Window() { return _scene.Window.Window(); }

  ManualScene& _scene;
};

}  // namespace quarn
