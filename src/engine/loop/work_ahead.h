#pragma once

#include <deque>
#include <functional>

#include "core/loop/update_system.h"
#include "core/util/pinned.h"

namespace quarn {

/// Work better done before it is needed than when it is: views that a tap may ask for next, built
/// in quiet frames so that their first showing costs what a later one does. One piece runs a
/// frame, in the order added, once the frames have been quiet for three in a row: never in the
/// frame that made the quiet, which was busy making it, nor in the next, which draws it first. A
/// piece whose work its owner has done meanwhile finds nothing left and costs nothing.
class WorkAhead : Pinned {
 public:
  /// Does a part of its work; true while parts remain, to be called again a frame later.
  using Piece = std::function<bool()>;

  /// `isQuiet`: whether a frame may take a piece now (a menu waits for a tap).
  WorkAhead(UpdateSystem& updates, std::function<bool()> isQuiet);
  ~WorkAhead();

  void Add(Piece piece);
  bool IsDone() const { return _pieces.empty(); }

 private:
  void Run();

  UpdateSystem& _updates;
  std::function<bool()> _isQuiet;
  std::deque<Piece> _pieces;
  int _quietFrames = 0;
  HandlerToken _handler = HandlerToken::None;
};

}  // namespace quarn
