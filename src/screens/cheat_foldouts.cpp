/*
 * Describes the list of unfolded entries to the engine as the field "unfolded".
 */
#include "screens/cheat_foldouts.h"

#include "engine/assets/fields.h"

void CheatFoldouts::Describe(engine::TypeBuilder<CheatFoldouts>& type) {
    type.Field("unfolded", &CheatFoldouts::unfolded);
}
