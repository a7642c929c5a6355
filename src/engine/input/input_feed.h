#pragma once

#include "engine/input/input.h"

/// How a host tells the engine of raw input, in screen pixels from the bottom left. Events take
/// effect in the order given, from the next frame on; one that would hide an earlier one from the
/// game waits for the frame after.
namespace engine::InputFeed {

/// `finger` is any number that tells the fingers on the screen apart.
void FingerDown(int finger, const Vec2& position);
/// This and FingerUp ignore a finger that is not down.
void FingerMove(int finger, const Vec2& position);
void FingerUp(int finger, const Vec2& position);
/// For when the application loses the focus.
void CancelTouches();

void KeyDown(Key key);
void TurnWheel(const WheelTurn& turn);

} // namespace engine::InputFeed
