#pragma once

#include <deque>
#include <functional>
#include <optional>

#include <QPointer>

#include "screens/loot/received_loot_models.h"
#include "screens/loot/received_loot_popup_view.h"

namespace quarn {

/// Reveals one received loot at a time: a Single loot fades in and reveals its cards one by one; a
/// Full loot first shows a chest that shakes, glows and bursts open when tapped, and after the last
/// card shows the grid of everything received. Its sequences run on the game clock (`Tick`);
/// finishing or closing stops every one of them, so a late step never touches the next loot.
class ReceivedLootPopup {
 public:
  using Action = std::function<void()>;
  using Stage = ReceivedLootAnimationStage;

  // Durations in ms.
  static constexpr int GlobalInMs = 250;
  static constexpr int PartFadeMs = 250;
  static constexpr int PartMoveMs = 500;
  static constexpr int AmountOutMs = 250;
  static constexpr int BarFillMs = 1000;
  static constexpr int ShakeMs = 1000;
  static constexpr int BurstMs = 500;
  static constexpr int RevealMs = 1500;  // from a reveal's start to Waiting
  static constexpr int HideMs = 1250;
  static constexpr qreal ShakeDegrees = 30;

  /// No view: every step still runs, with nothing drawn.
  void SetView(ReceivedLootPopupView* view) { _view = view; }

  Stage GetStage() const { return _stage; }
  void Show(ReceivedLootViewModel loot);
  /// Gone at once: every sequence stops, the towers left are dropped.
  void Close();
  void SetOnAnimationEndCallback(Action onEnd) { _onEnd = std::move(onEnd); }
  void SetOnPreviewCallback(Action onLootPreview, Action onChestPreview) {
    _onLootPreview = std::move(onLootPreview);
    _onChestPreview = std::move(onChestPreview);
  }

  /// Advances the running sequences by `ms`.
  void Tick(int ms);

  // Inputs.
  void Tap();
  void Ok() { MoveNextAnimation(); }
  void ShowAll();
  void CloseButton() { ShowFinishAnimation(); }
  void OpenChest();

  bool Shown() const { return _current.has_value(); }
  std::size_t TowersLeft() const { return _towers.size(); }

 private:
  enum class Run { None, FadeIn, Shake, Reveal, Hide, FadeOut };

  void Reset();
  void Start(Run run);
  void Apply();
  void Finish(Run run);
  void ShowChestPreview();
  void ShowReceivedTowers();
  void MoveNextAnimation();
  void ShowTowerLootAnimation();
  void HideTowerLootAnimation();
  void ShowLootPreview();
  void ShowFinishAnimation();
  void Present(ReceivedLootPopupView::Presentation presentation);

  QPointer<ReceivedLootPopupView> _view;
  std::deque<ReceivedLootTowerViewModel> _towers;
  std::optional<ReceivedLootViewModel> _current;
  std::optional<ReceivedLootTowerViewModel> _revealed;
  Stage _stage = Stage::Idle;
  bool _towerOnScreen = false;
  Run _run = Run::None;
  int _runMs = 0;
  int _tailMs = -1;   // into the OK fade and bar fill that outlive a reveal; -1 when none
  int _burstMs = -1;  // into the chest's burst; -1 when none
  ReceivedLootPopupView::Motion _motion;
  Action _onEnd, _onLootPreview, _onChestPreview;
};

}  // namespace quarn
