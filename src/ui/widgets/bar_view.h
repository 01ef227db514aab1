#pragma once

#include <limits>

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// How a bar writes its value.
struct BarText {
  enum ValueType { None = 0, Value = 1, ValueMax = 2, Percent = 3 };
  enum DigitType { Int = 0, Float = 1 };
};

/// The text of a bar of `value` out of `maxValue`.
QString BarValueText(double value, double maxValue, int valueType, int digitType,
                     const QString& prefix, const QString& suffix);

/// A progress bar: how full it is, the text of its value, and whether it is complete. Its QML
/// draws the fill and the text.
class BarView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY changed)
  Q_PROPERTY(double maxValue READ MaxValue WRITE SetMaxValue NOTIFY changed)
  Q_PROPERTY(int displayType MEMBER _displayType NOTIFY changed)
  Q_PROPERTY(int digitType MEMBER _digitType NOTIFY changed)
  Q_PROPERTY(QString prefix MEMBER _prefix NOTIFY changed)
  Q_PROPERTY(QString suffix MEMBER _suffix NOTIFY changed)
  Q_PROPERTY(double fraction READ Fraction NOTIFY changed)
  Q_PROPERTY(QString valueText READ ValueText NOTIFY changed)
  Q_PROPERTY(bool completed READ Completed NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  double Value() const { return _value; }
  double MaxValue() const { return _maxValue; }
  /// Changes smaller than a float can tell apart are no change.
  void SetValue(double value);
  void SetMaxValue(double maxValue);

  /// From 0 to 1; 0 while there is no maximum.
  double Fraction() const;
  QString ValueText() const;
  bool Completed() const { return _maxValue <= _value; }

 signals:
  void changed();

 private:
  double _value = std::numeric_limits<float>::lowest();
  double _maxValue = std::numeric_limits<float>::lowest();
  int _displayType = BarText::Value;
  int _digitType = BarText::Int;
  QString _prefix;
  QString _suffix;
};

}  // namespace quarn
