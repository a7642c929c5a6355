#pragma once

#include "engine/animation/clip_player.h"

/// A clip player's clips by their position instead of their name.
namespace AnimationExtensions {

/// Null for an index that names no state.
inline engine::ClipState* GetClipByIndex(engine::ClipPlayer& player, int index) {
    return index >= 0 && index < player.StateCount() ? &player.StateAt(index) : nullptr;
}

/// These two throw std::out_of_range for an index that names no state.
inline void PlayClipByIndex(engine::ClipPlayer& player, int index,
                            engine::PlayMode mode = engine::PlayMode::StopSameLayer) {
    player.Play(player.StateAt(index).Name(), mode);
}

inline bool IsPlayingByIndex(engine::ClipPlayer& player, int index) {
    return player.IsPlaying(player.StateAt(index).Name());
}

} // namespace AnimationExtensions
