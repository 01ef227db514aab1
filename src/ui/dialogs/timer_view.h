#pragma once

#include <cstdint>
#include <functional>

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// A countdown label, redrawn once a second by the timer presenter. It counts down to
/// `TargetTime`, in Unix ms of the server's clock; 0 counts nothing.
class TimerView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text NOTIFY textChanged)

 public:
  using Callback = std::function<void(TimerView&)>;

  explicit TimerView(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
  ~TimerView() override;

  std::int64_t TargetTime() const { return _targetTime; }
  /// A new end makes a finished countdown count again.
  void SetTargetTime(std::int64_t ms) {
    _targetTime = ms;
    Finished = false;
  }
  /// Shown in the scene.
  bool Enabled() const { return _enabled; }
  void SetTimer(const QString& text);
  void SetOnDestroy(Callback onDestroy) { _onDestroy = std::move(onDestroy); }
  void SetOnEnable(Callback onEnable) { _onEnable = std::move(onEnable); }

  QString Text() const { return _text; }

  bool Finished = false;  // "00:00" is drawn; left so until a new end is set

 signals:
  void textChanged();

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void SetEnabled(bool enabled);

  QString _text;
  std::int64_t _targetTime = 0;
  bool _enabled = false;
  Callback _onDestroy;
  Callback _onEnable;
};

}  // namespace quarn
