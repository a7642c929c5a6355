/*
 * Marks a graphic's mesh dirty in each frame, taking the graphic from its own object on creation
 * if none was set.
 */
#include "utilities/set_dirty.h"

#include "engine/assets/fields.h"
#include "engine/ui/graphic.h"

void SetDirty::Describe(engine::TypeBuilder<SetDirty>& type) {
    type.Field("graphic", &SetDirty::_graphic);
}

void SetDirty::OnEditorReset() {
    _graphic = GetComponent<engine::Graphic>();
}

void SetDirty::OnCreated() {
    if (_graphic.IsEmpty()) {
        OnEditorReset();
    }
}

void SetDirty::OnFrame() {
    if (_graphic) {
        _graphic->MarkMeshDirty();
    }
}
