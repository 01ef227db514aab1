#pragma once

#include <string>
#include <string_view>

#include <QPointer>

#include "data/entities/presentation_settings.h"
#include "engine/assets/asset_loader.h"
#include "ui/dialogs/custom_popup_view.h"
#include "ui/dialogs/lazy_dialog.h"
#include "ui/dialogs/popup_system.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

inline constexpr std::string_view CustomPopupAddress = "Brindlemoor/Ui/dialogs/CustomPopup";

/// The game data names dialog templates as "Prefabs/…"; they are the QML files of this folder.
std::string DialogTemplateAddress(std::string_view gameDataAddress);

/// Draws whatever the popup system publishes into the one dialog shell, layer by layer from the
/// templates the settings name, and closes the shell on a null. The shell's close controls ask the
/// popup system to close.
class PopupPresenter : Pinned {
 public:
  PopupPresenter(PopupSystem& popups, const PopupLayerAsset& templates, AssetLoader& assets,
                 ButtonClickSystem& clicks, UpdateSystem& updates, QQuickItem& dialogLayer)
      : _popups(popups),
        _templates(templates),
        _assets(assets),
        _clicks(clicks),
        _updates(updates),
        _dialogLayer(dialogLayer) {}
  ~PopupPresenter();

  /// Keeps the shell's place in the dialog layer and follows the popup system; the shell is made
  /// when the first dialog shows.
  void Start();

  /// The shell, made now if it hasn't been.
  CustomPopupView* View() { return _view.Get(); }

 private:
  void Draw(CustomPopupView& view, const PopupConfigPtr& config);
  void DrawLayer(CustomPopupView& view, PopupLayer& layer);
  void DrawText(TextPopupLayer& layer, QQuickItem& instance);
  void DrawStars(StarsPopupLayer& layer, QQuickItem& instance);
  void DrawInputField(InputFieldLayer& layer, QQuickItem& instance);
  void DrawButtons(ButtonsPopupLayer& layer, QQuickItem& instance);
  void RevealAfterTwoFrames();

  PopupSystem& _popups;
  const PopupLayerAsset& _templates;
  AssetLoader& _assets;
  ButtonClickSystem& _clicks;
  UpdateSystem& _updates;
  QQuickItem& _dialogLayer;
  LazyDialog<CustomPopupView> _view;
  Subscription _following;
  HandlerToken _reveal = HandlerToken::None;
};

}  // namespace quarn
