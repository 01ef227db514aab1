#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "engine/tweens/tweens.h"

namespace quarn {

/// The reel that announces a segment's boss: the portraits of the bosses it may bring roll past,
/// seven full rounds, slow down on the one drawn, and the reel fades into the boss panel.
class BossReelView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QStringList icons READ Icons NOTIFY iconsChanged)  // sprite addresses, reel order
  Q_PROPERTY(int cellCount READ CellCount NOTIFY iconsChanged)
  // The cell at the window's centre, fractional while rolling.
  Q_PROPERTY(qreal position MEMBER _position NOTIFY positionChanged)
  Q_PROPERTY(qreal reelOpacity MEMBER _reelOpacity NOTIFY positionChanged)
  // The boss panel that the reel gives way to; its view is found by that name.
  Q_PROPERTY(QQuickItem* bossPanel MEMBER _bossPanel NOTIFY iconsChanged)

 public:
  static constexpr int Rounds = 10;      // cells are the icons, this many times over
  static constexpr int StopRound = 7;    // full rounds before the target
  static constexpr double FadeIn = 0.2;  // shares of the reel's duration
  static constexpr double Scroll = 0.8;
  static constexpr double FadeOut = 0.05;

  using QQuickItem::QQuickItem;

  const QStringList& Icons() const { return _icons; }
  int CellCount() const { return static_cast<int>(_icons.size()) * Rounds; }
  qreal Position() const { return _position; }
  qreal ReelOpacity() const { return _reelOpacity; }
  /// The cell that the reel stops on; -1 before any roll.
  int StopCell() const { return _stopCell; }

  /// The portraits, back at the first cell.
  void SetData(QStringList icons);
  /// Rolls to the icon at `dataIndex` over `durationMs`, then fades to the boss panel. An empty
  /// reel doesn't roll: the boss panel shows at once.
  void StartAnimation(int dataIndex, int durationMs);

 signals:
  void iconsChanged();
  void positionChanged();

 private:
  void SetPanelOpacity(qreal opacity);

  QStringList _icons;
  qreal _position = 0;
  qreal _reelOpacity = 0;
  int _stopCell = -1;
  QQuickItem* _bossPanel = nullptr;
  Tweener _fade;
  Tweener _roll;
};

}  // namespace quarn
