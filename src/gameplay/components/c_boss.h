#pragma once

#include "ecs/entity_component.h"
#include "engine/reactive/property.h"

namespace engine {
class CanvasGroup;
class Image;
class RichTextLabel;
} // namespace engine

namespace Pennick::Glimtrail::Components {

/// The snack at the end of a level, which the jaw eats piece by piece.
class CBoss : public Quellum::Core::EntityComponent<CBoss> {
    ENGINE_TYPE(CBoss, EntityComponent<CBoss>)

public:
    static void Describe(engine::TypeBuilder<CBoss>& type);
    void Validate() override;

    /// The first piece not yet eaten. Throws std::out_of_range when there is none.
    engine::Transform& CurrentPiece() const { return piecesContainer->Child(currentPiece); }

    /// The template gives the full health.
    engine::Property<int> Health;
    /// How many teeth the jaw loses with each bite that does not kill the boss.
    int damage = 0;
    /// Its children are the pieces, in the order they are eaten. Each is debris (see debris.h).
    engine::Ref<engine::Transform> piecesContainer;
    /// The health display: its number, its bar, and the group that hides it until the finish.
    engine::Ref<engine::RichTextLabel> healthText;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::CanvasGroup> cg;
    /// Restarted at every bite.
    engine::Ref<engine::SceneObject> explosionFX;

    int currentPiece = 0;
};

} // namespace Pennick::Glimtrail::Components
