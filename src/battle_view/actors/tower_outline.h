#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// A tower's polygon outline: one corner more for each stack level, unfolding as it turns. Its
/// radius is in the item's widths (0.5 touches the edge); its angle in radians, 0 pointing right
/// and growing counter-clockwise as the board is seen.
class TowerOutline : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY changed)
  Q_PROPERTY(int vertexAmount READ VertexAmount WRITE SetVertexAmount NOTIFY changed)
  Q_PROPERTY(qreal radius READ Radius WRITE SetRadius NOTIFY changed)
  Q_PROPERTY(qreal startAngle READ StartAngle WRITE SetStartAngle NOTIFY changed)
  Q_PROPERTY(qreal lineWidth MEMBER _lineWidth NOTIFY changed)

 public:
  explicit TowerOutline(QQuickItem* parent = nullptr);

  QColor Color() const { return _color; }
  int VertexAmount() const { return _vertexAmount; }
  qreal Radius() const { return _radius; }
  qreal StartAngle() const { return _startAngle; }
  void SetColor(const QColor& color);
  void SetVertexAmount(int amount);
  void SetRadius(qreal radius);
  void SetStartAngle(qreal angle);

  /// The corners last drawn, in the item's widths about its centre, y pointing up.
  std::vector<QPointF> Vertexes() const;

  void paint(QPainter* painter) override;

 signals:
  void changed();

 private:
  void Redraw();

  QColor _color = Qt::white;
  int _vertexAmount = 3;
  qreal _radius = 0.5;
  qreal _startAngle = 1.5707963267948966;
  qreal _lineWidth = 3;
};

}  // namespace quarn
