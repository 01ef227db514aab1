#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// The cells of a grid of `columns` that fills `width` (or of `rows` that fills `height`), keeping
/// each cell's width:height at `ratio`.
struct GridFit {
  enum FitType { WidthControlsHeight = 0, HeightControlsWidth = 1 };

  double CellWidth = 0;
  double CellHeight = 0;
  double Spacing = 0;
};

/// With `freezeBaseAxis`, the cell keeps its `cellBase` along the fitted axis and the spacing
/// takes up the rest, which needs at least two cells. Nothing fits an area under 1 pixel.
GridFit FitGrid(int fitType, double width, double height, int count, double spacing, double padding,
                double ratio, bool freezeBaseAxis, double cellBase);

/// `FitGrid` for QML: a grid binds its cell size and spacing to it.
class GridFitter : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int fitType MEMBER _fitType NOTIFY changed)
  Q_PROPERTY(double width MEMBER _width NOTIFY changed)
  Q_PROPERTY(double height MEMBER _height NOTIFY changed)
  Q_PROPERTY(int count MEMBER _count NOTIFY changed)
  Q_PROPERTY(double spacing MEMBER _spacing NOTIFY changed)
  Q_PROPERTY(double padding MEMBER _padding NOTIFY changed)
  Q_PROPERTY(double ratio MEMBER _ratio NOTIFY changed)
  Q_PROPERTY(bool freezeBaseAxis MEMBER _freezeBaseAxis NOTIFY changed)
  Q_PROPERTY(double cellBase MEMBER _cellBase NOTIFY changed)
  Q_PROPERTY(double cellWidth READ CellWidth NOTIFY changed)
  Q_PROPERTY(double cellHeight READ CellHeight NOTIFY changed)
  Q_PROPERTY(double cellSpacing READ CellSpacing NOTIFY changed)

 public:
  using QObject::QObject;

  double CellWidth() const { return Fit().CellWidth; }
  double CellHeight() const { return Fit().CellHeight; }
  double CellSpacing() const { return Fit().Spacing; }

 signals:
  void changed();

 private:
  GridFit Fit() const {
    return FitGrid(_fitType, _width, _height, _count, _spacing, _padding, _ratio, _freezeBaseAxis,
                   _cellBase);
  }

  int _fitType = GridFit::WidthControlsHeight;
  double _width = 0;
  double _height = 0;
  int _count = 1;
  double _spacing = 0;
  double _padding = 0;
  double _ratio = 1;
  bool _freezeBaseAxis = false;
  double _cellBase = 0;
};

}  // namespace quarn
