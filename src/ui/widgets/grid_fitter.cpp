#include "ui/widgets/grid_fitter.h"

namespace quarn {

GridFit FitGrid(int fitType, double width, double height, int count, double spacing, double padding,
                double ratio, bool freezeBaseAxis, double cellBase) {
  // A zero ratio or count would divide by zero: such a grid is left as it is.
  if (width < 1 || height < 1 || count < 1 || ratio <= 0) return {};
  const bool byWidth = fitType == GridFit::WidthControlsHeight;
  const double along = byWidth ? width : height;
  if (freezeBaseAxis && count < 2) return {};
  const double base =
      freezeBaseAxis ? cellBase : (along - spacing * (count - 1) - 2 * padding) / count;
  GridFit fit{.CellWidth = byWidth ? base : base * ratio,
              .CellHeight = byWidth ? base / ratio : base,
              .Spacing = spacing};
  // Frozen cells stand in a row whichever axis they keep, and the row's gaps take up its width.
  if (freezeBaseAxis) fit.Spacing = (width - 2 * padding - fit.CellWidth * count) / (count - 1);
  return fit;
}

}  // namespace quarn
