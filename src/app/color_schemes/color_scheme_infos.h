/*
 * Pairs an id with the scene object to recolour. The base class holds the id, and three subclasses
 * hold a reference to an image, a text or a renderer. They carry data and change nothing
 * themselves; a system reads the id and the target through the getters.
 */
#pragma once

#include <string>

#include "infosystems/base_info.h"

namespace engine {
// Forward declarations are enough to name the targets here; code that calls their methods includes
// the engine headers itself.
class Image;
class Renderer;
class Text;
} // namespace engine

// What a colour scheme recolours. All of them register under CColorScheme; a target may be missing.
namespace Pennick::Brindle::Components {

class CColorScheme : public Tarnwick::Common::InfoSystems::BaseInfo<CColorScheme> {
    ENGINE_TYPE(CColorScheme, BaseInfo)

public:
    static void Describe(engine::TypeBuilder<CColorScheme>& type);

    /// Names an entry of the scheme.
    const std::string& ID() const { return _id; }

private:
    std::string _id;
};

class CImageColorScheme : public CColorScheme {
    ENGINE_TYPE(CImageColorScheme, CColorScheme)

public:
    static void Describe(engine::TypeBuilder<CImageColorScheme>& type);

    engine::Ref<engine::Image> TargetImage() const { return _targetImage; }

private:
    engine::Ref<engine::Image> _targetImage;
};

class CTextColorScheme : public CColorScheme {
    ENGINE_TYPE(CTextColorScheme, CColorScheme)

public:
    static void Describe(engine::TypeBuilder<CTextColorScheme>& type);

    engine::Ref<engine::Text> TargetText() const { return _targetText; }

private:
    engine::Ref<engine::Text> _targetText;
};

// Its scheme entry supplies a list of materials, where the image and text entries supply one
// colour.
class CRendererColorScheme : public CColorScheme {
    ENGINE_TYPE(CRendererColorScheme, CColorScheme)

public:
    static void Describe(engine::TypeBuilder<CRendererColorScheme>& type);

    engine::Ref<engine::Renderer> TargetRenderer() const { return _targetRenderer; }

private:
    engine::Ref<engine::Renderer> _targetRenderer;
};

} // namespace Pennick::Brindle::Components
