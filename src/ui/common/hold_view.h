#pragma once

#include <functional>

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// A press-and-hold area: it reports true when pressed, and false when let go and when the press
/// leaves it.
class HoldView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit HoldView(QQuickItem* parent = nullptr);

  /// Replaces the listener.
  void SetHoldChangeListener(std::function<void(bool)> listener) {
    _listener = std::move(listener);
  }
  void SetActive(bool active) { setVisible(active); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  void Report(bool held);

  bool _inside = false;  // the press is over the area
  std::function<void(bool)> _listener;
};

}  // namespace quarn
