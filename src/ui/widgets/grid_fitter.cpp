#include "ui/widgets/grid_fitter.h"

namespace quarn {

GridFit FitGrid(int fitType, double width, double height, int count, double spacing, double padding,
                double ratio, bool freezeBaseAxis, double cellBase) {
  // A zero ratio or count would divide by zero: such a grid is left as it is.
  if (width < 1 || height < 1 || count < 1 || ratio <= 0) return {};
  const bool byWidth = fitType == GridFit::WidthControlsHeight;
  const double along = byWidth ? width : height;
  GridFit fit{.Spacing = spacing};
  double base = cellBase;
  if (freezeBaseAxis) {
    if (count < 2) return {};
    fit.Spacing = (along - 2 * padding - base * count) / (count - 1);
  } else {
    base = (along - spacing * (count - 1) - 2 * padding) / count;
  }
  fit.CellWidth = byWidth ? base : base * ratio;
  fit.CellHeight = byWidth ? base / ratio : base;
  return fit;
}

}  // namespace quarn
