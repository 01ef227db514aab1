#include "ui/dialogs/popup_motion.h"

#include <algorithm>

#include <QParallelAnimationGroup>

namespace quarn {
namespace {

const QColor Dimmed(0, 0, 0, 204);  // black at 0.8
const QColor Clear(0, 0, 0, 0);

}  // namespace

void PopupMotion::SetPanelScale(qreal scale) {
  // The closing ease overshoots past nothing; a panel scaled below 0 would be drawn mirrored, and
  // the software renderer crashes on a mirrored framed image.
  scale = std::max(scale, 0.0);
  if (qFuzzyCompare(scale, _panelScale)) return;
  _panelScale = scale;
  emit panelScaleChanged();
}

void PopupMotion::SetBackdrop(const QColor& color) {
  if (color == _backdrop) return;
  _backdrop = color;
  emit backdropChanged();
}

void PopupMotion::SetClosing(bool closing) {
  if (closing == _closing) return;
  _closing = closing;
  // A disabled item and all below it take no presses.
  setEnabled(!closing);
  emit closingChanged();
}

void PopupMotion::Open(qreal fromScale, int scaleMs, std::function<void()> atEnd) {
  Stop();
  SetClosing(false);
  SetPanelScale(fromScale);
  Run(MakeTween(*this, "panelScale", 1.0, scaleMs, Ease::OutBack),
      MakeTween(*this, "backdrop", Dimmed, BackdropMs, Ease::Linear), std::move(atEnd));
}

void PopupMotion::Close(std::function<void()> atEnd) {
  Stop();
  SetClosing(true);
  SetPanelScale(1);
  Run(MakeTween(*this, "panelScale", 0.0, ClosingScaleMs, Ease::InOutBack),
      MakeTween(*this, "backdrop", Clear, BackdropMs, Ease::Linear), std::move(atEnd));
}

void PopupMotion::Stop() {
  ++_motion;
  Kill(_tweener);
  _tweener = nullptr;
}

void PopupMotion::Run(QAbstractAnimation* scale, QAbstractAnimation* backdrop,
                      std::function<void()> atEnd) {
  auto* both = new QParallelAnimationGroup(this);
  both->addAnimation(scale);
  both->addAnimation(backdrop);
  const std::uint64_t motion = ++_motion;
  connect(both, &QAbstractAnimation::finished, this, [this, motion, atEnd = std::move(atEnd)] {
    if (motion != _motion) return;
    _tweener = nullptr;
    if (atEnd) atEnd();
  });
  _tweener = Play(both);
}

}  // namespace quarn
