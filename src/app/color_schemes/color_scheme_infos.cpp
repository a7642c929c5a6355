/*
 * Binds the data fields of the colour-scheme infos: the id is described once on the base class,
 * and the subclasses add their own target.
 */
#include "app/color_schemes/color_scheme_infos.h"

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pennick::Brindle::Components {

void CColorScheme::Describe(engine::TypeBuilder<CColorScheme>& type) {
    type.Field("id", &CColorScheme::_id);
}

// No field here is marked as required, so loaded data may leave the target unset; users of the
// getter have to test it.
void CImageColorScheme::Describe(engine::TypeBuilder<CImageColorScheme>& type) {
    type.Field("targetImage", &CImageColorScheme::_targetImage);
}

void CTextColorScheme::Describe(engine::TypeBuilder<CTextColorScheme>& type) {
    type.Field("targetText", &CTextColorScheme::_targetText);
}

void CRendererColorScheme::Describe(engine::TypeBuilder<CRendererColorScheme>& type) {
    type.Field("targetRenderer", &CRendererColorScheme::_targetRenderer);
}

} // namespace Pennick::Brindle::Components
