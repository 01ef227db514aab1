#pragma once

#include <cstdint>
#include <functional>

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "engine/tweens/tweens.h"

namespace quarn {

/// The motion every dialog shares: its panel grows in and shrinks away while the scene behind dims
/// and clears. Its QML binds the panel's scale to `panelScale` and the backdrop to `backdrop`.
/// A dialog that is closing takes no input, so that nothing on it acts twice.
class PopupMotion : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("a base of dialogs")
  Q_PROPERTY(qreal panelScale READ PanelScale WRITE SetPanelScale NOTIFY panelScaleChanged)
  Q_PROPERTY(QColor backdrop READ Backdrop WRITE SetBackdrop NOTIFY backdropChanged)
  Q_PROPERTY(bool closing READ Closing NOTIFY closingChanged)

 public:
  static constexpr int BackdropMs = 300;
  static constexpr int ClosingScaleMs = 200;

  explicit PopupMotion(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
  ~PopupMotion() override { Stop(); }

  qreal PanelScale() const { return _panelScale; }
  void SetPanelScale(qreal scale);
  QColor Backdrop() const { return _backdrop; }
  void SetBackdrop(const QColor& color);
  bool Closing() const { return _closing; }
  /// Whether an opening or a closing still runs.
  bool IsMoving() const { return !_tweener.isNull(); }

 signals:
  void panelScaleChanged();
  void backdropChanged();
  void closingChanged();

 protected:
  /// The panel grows from `fromScale` to 1 over `scaleMs`, the backdrop darkens from where it
  /// stands; `atEnd` runs when both are done.
  void Open(qreal fromScale, int scaleMs, std::function<void()> atEnd = {});
  /// The panel shrinks from 1 to nothing, the backdrop clears; `atEnd` runs when both are done.
  void Close(std::function<void()> atEnd);
  /// Stops the motion where it stands; its end never comes.
  void Stop();
  void SetClosing(bool closing);

 private:
  void Run(QAbstractAnimation* scale, QAbstractAnimation* backdrop, std::function<void()> atEnd);

  qreal _panelScale = 1;
  QColor _backdrop = QColor(0, 0, 0, 0);
  bool _closing = false;
  Tweener _tweener;
  std::uint64_t _motion = 0;  // counts motions, so that a stopped one's end is known as stale
};

}  // namespace quarn
