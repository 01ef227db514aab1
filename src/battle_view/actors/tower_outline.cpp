/*
 * Draws a regular polygon as an unfilled outline. The setters repaint only on a real change,
 * Vertexes works out the corners in units of the item's width, and paint turns them into pixels.
 */
#include "battle_view/actors/tower_outline.h"

#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace quarn {

TowerOutline::TowerOutline(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
}

void TowerOutline::SetColor(const QColor& color) {
  if (color == _color) return;
  _color = color;
  Redraw();
}

void TowerOutline::SetVertexAmount(int amount) {
  if (amount == _vertexAmount) return;
  _vertexAmount = amount;
  Redraw();
}

void TowerOutline::SetRadius(qreal radius) {
  if (radius == _radius) return;
  _radius = radius;
  Redraw();
}

void TowerOutline::SetStartAngle(qreal angle) {
  if (angle == _startAngle) return;
  _startAngle = angle;
  Redraw();
}

void TowerOutline::Redraw() {
  emit changed();
  update();
}

std::vector<QPointF> TowerOutline::Vertexes() const {
  std::vector<QPointF> points;
  if (_vertexAmount < 1) return points;
  for (int i = 0; i < _vertexAmount; ++i) {
    // The corners are evenly spaced from the start angle. Three corners starting at a quarter turn
    // stand at 90, 210 and 330 degrees, so the first points straight up.
    const qreal angle = _startAngle + 2 * std::numbers::pi * i / _vertexAmount;
    points.emplace_back(_radius * std::cos(angle), _radius * std::sin(angle));
  }
  return points;
}

void TowerOutline::paint(QPainter* painter) {
  const std::vector<QPointF> corners = Vertexes();
  if (corners.size() < 2) return;
  QPolygonF polygon;
  // Both axes are scaled by the width, which keeps the polygon regular in an item that isn't
  // square. In a 100 by 100 item the corner (0, 0.5) lands on pixel (50, 0).
  const qreal side = width();
  for (const QPointF& corner : corners)  // the screen's y points down
    polygon << QPointF(width() / 2 + corner.x() * side, height() / 2 - corner.y() * side);
  painter->setRenderHint(QPainter::Antialiasing);
  QPen pen(_color, _lineWidth);
  pen.setJoinStyle(Qt::RoundJoin);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  painter->drawPolygon(polygon);
}

}  // namespace quarn
