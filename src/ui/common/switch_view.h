#pragma once

#include <functional>

#include "engine/tweens/tweens.h"
#include "ui/widgets/button_view.h"

namespace quarn {

/// An on/off switch: a press flips it, slides its thumb and cross-fades its two frames. Its QML
/// places the thumb at `thumbLeft` (a fraction of the track) and fades the frames by
/// `activeAlpha` and `disabledAlpha`.
class SwitchView : public quarn::ButtonView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isActive READ IsActive WRITE SetIsActive NOTIFY isActiveChanged)
  Q_PROPERTY(qreal thumbLeft READ ThumbLeft WRITE SetThumbLeft NOTIFY thumbLeftChanged)
  Q_PROPERTY(qreal activeAlpha READ ActiveAlpha WRITE SetActiveAlpha NOTIFY activeAlphaChanged)
  Q_PROPERTY(
      qreal disabledAlpha READ DisabledAlpha WRITE SetDisabledAlpha NOTIFY disabledAlphaChanged)
  Q_PROPERTY(qreal thumbWidth MEMBER _thumbWidth)  // fraction of the track, 0..1
  Q_PROPERTY(int changeFrameMs MEMBER _changeFrameMs)
  Q_PROPERTY(int thumbMs MEMBER _thumbMs)

 public:
  explicit SwitchView(QQuickItem* parent = nullptr);

  bool IsActive() const { return _isActive; }
  /// Redraws at once, with no motion and no report.
  void SetIsActive(bool isActive);
  /// Replaces the callback, which hears each flip by a press with the new state, at once.
  void SetOnStateChangedCallback(std::function<void(bool)> onChanged) {
    _onStateChanged = std::move(onChanged);
  }
  /// Places the thumb and the frames for the state, with no motion; nothing before it is laid out.
  void UpdateSwitchState();

  qreal ThumbLeft() const { return _thumbLeft; }
  void SetThumbLeft(qreal left);
  qreal ActiveAlpha() const { return _activeAlpha; }
  void SetActiveAlpha(qreal alpha);
  qreal DisabledAlpha() const { return _disabledAlpha; }
  void SetDisabledAlpha(qreal alpha);

 signals:
  void isActiveChanged();
  void thumbLeftChanged();
  void activeAlphaChanged();
  void disabledAlphaChanged();

 protected:
  void componentComplete() override;

 private:
  void Toggle();

  bool _isActive = false;
  bool _initialized = false;
  qreal _thumbWidth = 0.5;
  qreal _thumbLeft = 0;
  qreal _activeAlpha = 0;
  qreal _disabledAlpha = 1;
  int _changeFrameMs = 250;
  int _thumbMs = 250;
  Tweener _tweener;
  std::function<void(bool)> _onStateChanged;
};

}  // namespace quarn
