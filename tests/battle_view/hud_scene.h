#pragma once

#include "battle_scene.h"
#include "battle_view/hud/hud_views.h"
#include "support/scene_clicks.h"
#include "ui/dialogs/custom_popup_view.h"
#include "ui/dialogs/popup_layer_views.h"

namespace quarn {

/// A battle scene seen through its HUD: its views, and real clicks on them.
class HudScene : public BattleScene {
 public:
  explicit HudScene(const BattleOptions& options = {}) : BattleScene(options) {}

  HudScreen& Hud() { return Scene.Floor->Hud.Hud; }
  int& Coins(BattleContext& board) { return board.Wallet.at("item.coin").Amount; }

  template <class View>
  std::vector<View*> All() {
    std::vector<View*> views;
    Hud().ForEach<View>([&](View& view) { views.push_back(&view); });
    return views;
  }
  template <class View>
  View* First() {
    return Hud().First<View>();
  }

  /// The item of that name on the battle screen or in the dialog layer.
  QQuickItem* Find(const char* name) {
    QQuickItem* found = Hud().Root ? FindItem(*Hud().Root, name) : nullptr;
    return found ? found : FindItem(Scene.Window.DialogLayer(), name);
  }
  ButtonView* Button(const char* name) { return qobject_cast<ButtonView*>(Find(name)); }

  /// A real click at the item's middle, then a few frames.
  void Press(QQuickItem& item) {
    Click(Scene, item);
    Scene.Play(300);
  }

  /// The shell of the data-driven dialogs.
  CustomPopupView& Dialog() { return *Scene.Floor->Dialogs.Renderer.View(); }
  /// Presses the button of the shown dialog that reads `label`; false when there is none.
  [[nodiscard]] bool PressInDialog(const QString& label) {
    (void)Scene.Grab();  // a frame drawn: the dialog's row is laid out
    for (PopupButtonView* button : FindAll<PopupButtonView>(Dialog())) {
      if (!button->isVisible() || button->Text() != label) continue;
      Press(*button);
      return true;
    }
    return false;
  }
  QString Text(std::string_view key) { return QString::fromStdString(Scene.Floor->Texts.Get(key)); }
};

}  // namespace quarn
