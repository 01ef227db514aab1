/*
 * Holds a bar's value and maximum and derives its fill and text from them. The setters emit the
 * one signal that the derived properties share.
 */
#include "ui/widgets/bar_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace quarn {
namespace {

bool Differs(double a, double b) {
  // The threshold is so small that nearly any difference counts. A NaN compares as no change, so
  // the setters never store one.
  return std::abs(a - b) > std::numeric_limits<float>::denorm_min();
}

QString Number(double value, int digitType) {
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2.
  if (digitType == BarText::Int) return QString::number(std::nearbyint(value), 'f', 0);
  // The shortest text that reads back as the same float: 0.1, not 0.100000001.
  if (digitType == BarText::Float) {
    return QString::fromStdString(fmt::format("{}", static_cast<float>(value)));
  }
  return {};
}

}  // namespace

QString BarValueText(double value, double maxValue, int valueType, int digitType,
                     const QString& prefix, const QString& suffix) {
  switch (valueType) {
    case BarText::Percent: {
      // Not capped: 3 of 2 reads 150. A maximum of 0 reads 0 instead of dividing.
      const double percent = maxValue != 0 ? value / maxValue * 100 : 0;
      return prefix + " " + QString::number(std::nearbyint(percent), 'f', 0) + " " + suffix;
    }
    case BarText::ValueMax:
      return prefix + Number(value, digitType) + "/" + Number(maxValue, digitType) + " " + suffix;
    case BarText::Value:
      return prefix + Number(value, digitType) + " " + suffix;
    default:
      return {};
  }
}

void BarView::SetValue(double value) {
  if (!Differs(value, _value)) return;
  _value = value;
  emit changed();
}

void BarView::SetMaxValue(double maxValue) {
  if (!Differs(maxValue, _maxValue)) return;
  _maxValue = maxValue;
  emit changed();
}

double BarView::Fraction() const {
  // Avoids dividing by zero or a negative maximum: with a maximum of 0, a value of 0 is full and
  // -1 is empty.
  if (_maxValue <= 0) return Completed() ? 1 : 0;
  return std::clamp(_value / _maxValue, 0.0, 1.0);
}

QString BarView::ValueText() const {
  return BarValueText(_value, _maxValue, _displayType, _digitType, _prefix, _suffix);
}

}  // namespace quarn
