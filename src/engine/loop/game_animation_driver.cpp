/*
 * Adds up the milliseconds given, then has Qt update its animations from that sum.
 */
#include "engine/loop/game_animation_driver.h"

namespace quarn {

void GameAnimationDriver::Advance(int ms) {
  _elapsedMs += ms;
  advance();
}

void GameAnimationDriver::start() {
  _elapsedMs = 0;
  QAnimationDriver::start();
}

}  // namespace quarn
