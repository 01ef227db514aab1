#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// The first screen: the title over the moor, with the loading bar.
class SplashView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double progress MEMBER _progress NOTIFY progressChanged)

 public:
  using QQuickItem::QQuickItem;

  void SetProgress(double progress) {
    if (progress == _progress) return;
    _progress = progress;
    emit progressChanged();
  }

 signals:
  void progressChanged();

 private:
  double _progress = 0;  // from 0 to 1
};

}  // namespace quarn
