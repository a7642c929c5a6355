/*
 * Renders one asset to a picture file from the command line. main splits off the options and turns
 * failures into exit codes, while Preview does the work in a fixed order: it starts an offscreen
 * runtime, places the subject, sets up camera, sun and sky around its bounds, lets the wished time
 * pass undrawn and saves a screenshot. Options gives out each value once, so whatever is left
 * after the last reader is an unknown option. The steps share their objects through the current
 * scene.
 */
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "app/color_schemes/bs_color_scheme.h"
#include "app/configs/color_scheme_config.h"
#include "backends/posix/stop_signals.h"
#include "backends/posix/system.h"
#include "backends/sdl/offscreen.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/register_types.h"

using namespace engine;
using Pennick::Brindle::Components::CColorScheme;
using Pennick::Brindle::Configs::ColorSchemeConfig;
using Pennick::Brindle::Systems::BSColorScheme;

namespace {

constexpr std::string_view Usage =
    R"(Draws a model, a template (a level too) or a sprite to a PNG, under a plain sun and sky.

usage: preview ASSET PICTURE [--size W,H] [--from X,Y,Z] [--at X,Y,Z] [--seconds S]
               [--scheme SCHEME] [--assets DIR]

Without --from and --at the camera stands back far enough to see it all. --scheme shows it in a
colour scheme, such as Configs/ColorSchemes/Mint, as a level in the game is: its light, sky,
shadows, fog and road, where the scheme gives its own. Its fog hides what lies far off, as in the
game, so look at a level from behind the runner: --from 0,7,-9 --at 0,0,14. --assets names the
folder of the assets (default: the game's own).
)";

// Each frame is told that this much time has passed, however long it takes to run.
constexpr float FrameSeconds = 1.0f / 60;

/// The options after the two plain arguments, each a number or a list of them.
class Options {
public:
    // Words go in pairs of name and value. A last name without a value gets an empty text, and a
    // name given twice keeps the later value.
    explicit Options(std::span<char*> words) {
        for (std::size_t i = 0; i < words.size(); i += 2) {
            _values[words[i]] = i + 1 < words.size() ? words[i + 1] : "";
        }
    }

    /// A text, as it is given.
    std::string TakeText(const std::string& name, std::string fallback) {
        const auto given = _values.extract(name);
        return given ? given.mapped() : std::move(fallback);
    }

    // Reads the value as JSON: a scalar as it stands, anything else put in brackets first, so
    // 0,7,-9 becomes [0,7,-9].
    template <class T>
    T Take(const std::string& name, const T& fallback) {
        const auto given = _values.extract(name);
        if (!given) {
            return fallback;
        }
        const std::string text = std::is_scalar_v<T> ? given.mapped() : "[" + given.mapped() + "]";
        return Read<T>(JsonDocument(name, text).Root());
    }

    // To be called after the last Take, or options still to be read would count as unknown.
    void RefuseTheRest() const {
        if (!_values.empty()) {
            throw std::invalid_argument("unknown option " + _values.begin()->first);
        }
    }

private:
    std::map<std::string, std::string> _values;
};

/// A sprite as large as the picture lets it be, on a canvas over the studio.
void PlaceSprite(const std::string& path, std::shared_ptr<Sprite> sprite) {
    SceneObject& canvas = Scene::Current().CreateRectObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& picture = Scene::Current().CreateRectObject(path, &canvas.GetTransform());
    picture.GetRectTransform()->Stretch(Vec4(0));
    auto& image = picture.AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetPreserveAspect(true);
}

// The template is the last resort, for a path that gives neither a model nor a sprite. A model is
// placed bare, without a template's materials, so it gets a common one.
void PlaceSubject(const std::string& path) {
    if (const auto model = TryLoadAsset<Model>(path)) {
        auto& renderer = Scene::Current().CreateObject(path).AddComponent<MeshRenderer>();
        renderer.model = model;
        renderer.SetSharedMaterial(LoadAsset<Material>("Materials/Sweet"));
    } else if (auto sprite = TryLoadAsset<Sprite>(path)) {
        PlaceSprite(path, std::move(sprite));
    } else {
        LoadAsset<Template>(path)->Instantiate();
    }
}

Bounds BoundsOfScene() {
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : Scene::Current().FindComponents<MeshRenderer>()) {
        if (renderer->model) {
            const Bounds one =
                renderer->model->Mesh().bounds.Transformed(renderer->GetTransform().WorldMatrix());
            // Starts from the first box rather than from the origin, which a subject placed far
            // away need not contain.
            all = all.value_or(one);
            all->Encapsulate(one.Min());
            all->Encapsulate(one.Max());
        }
    }
    // With no mesh in the scene, as with a sprite, this box keeps the camera's distance above
    // zero.
    return all.value_or(Bounds{Vec3(0), Vec3(1)});
}

/// What the game's colour-scheme system does when the scheme is chosen; where the scheme keeps
/// the scene's own settings, the studio's stay.
void ApplyScheme(const std::string& path, Light& sun) {
    const auto scheme = LoadAsset<ColorSchemeConfig>(path);
    if (!scheme->UseDefaultLight()) {
        BSColorScheme::ApplySchemeLight(scheme->LightSettings(), sun);
    }
    if (!scheme->UseDefaultEnvironmentLight()) {
        BSColorScheme::ApplySchemeEnvironmentLight(scheme->EnvironmentLightSettings());
    }
    if (!scheme->UseDefaultShadows()) {
        BSColorScheme::ApplySchemeShadows(scheme->ShadowsSettings(), sun);
    }
    if (!scheme->UseDefaultFog()) {
        BSColorScheme::ApplySchemeFog(scheme->FogSettings());
    }
    // Reaches only what is in the scene already, so the subject must be placed before.
    for (const CColorScheme* info : Scene::Current().FindComponents<CColorScheme>()) {
        BSColorScheme::UpdateSchemeEntity(*info, *scheme);
    }
}

void PlaceStudio(Options& options) {
    const Bounds bounds = BoundsOfScene();
    const Vec3 target = options.Take("--at", bounds.center);
    // The distance is 2.4 times the half diagonal: extents of 1, 1, 1 have a length of 1.73, so
    // the camera stands about 4.16 away, raised and a little to the side.
    const Vec3 standBack = Normalized(Vec3(0.4f, 0.5f, -1)) * (2.4f * glm::length(bounds.extents));

    auto& camera = Scene::Current().CreateObject("Camera").AddComponent<Camera>();
    camera.isMain = true;
    camera.fieldOfView = camera.minHorizontalFieldOfView = 45;
    // With --at alone, the camera moves along with the target.
    camera.GetTransform().SetPosition(options.Take("--from", target + standBack));
    camera.GetTransform().LookAt(target);

    auto& sun = Scene::Current().CreateObject("Sun").AddComponent<Light>();
    sun.GetTransform().SetEulerAngles({55, 30, 0});
    sun.shadowStrength = 0.5f;
    Environment::Current().skybox = LoadAsset<Material>("Materials/Sky");
    if (const std::string scheme = options.TakeText("--scheme", ""); !scheme.empty()) {
        // Comes after the studio's own sun and sky, so that the scheme can override them.
        ApplyScheme(scheme, sun);
    }
    Environment::RefreshLighting();
}

/// What ends a run of the game, such as a shader that does not compile, leaves no picture of
/// what is left.
void RefuseFailure(const Runtime& runtime, const std::string& picture) {
    // The runtime keeps its failure, so it has to be asked after each frame. Removing a picture
    // that does not exist is no error.
    if (const auto& failure = runtime.Failure()) {
        std::filesystem::remove(picture);
        throw std::runtime_error(*failure);
    }
}

void Preview(const std::string& path, const std::string& picture, Options options) {
    const Vec2 size = options.Take("--size", Vec2(720, 720));
    // Made before the runtime and so destroyed after it, as the runtime draws through it.
    const backends::Offscreen screen({static_cast<int>(size.x), static_cast<int>(size.y)});
    const std::string assets = options.TakeText("--assets", backends::FindAssetFolder());
    if (!std::filesystem::is_directory(assets)) {
        throw std::invalid_argument("there is no assets folder \"" + assets + "\"");
    }
    Runtime runtime({std::make_shared<FolderAssetSource>(assets)});
    screen.PlugInto(runtime);
    // Before the subject is placed, as a template may hold components of the game's types.
    game::RegisterTypes(runtime.Types());

    PlaceSubject(path);
    PlaceStudio(options);
    const float seconds = options.Take("--seconds", 0.0f);
    options.RefuseTheRest();

    Rendering::SetEnabled(false);
    while (!Time::HasReached(Clock::Real, seconds)) {
        // A long --seconds can be broken off here, between two frames.
        if (const int signal = backends::StopSignals::Received()) {
            throw backends::StoppedError(signal);
        }
        runtime.Frame(FrameSeconds);
        RefuseFailure(runtime, picture);
    }
    // Stays false if the callback reports a failure, or has not run by the end of the one further
    // frame below; both end in the same error.
    bool saved = false;
    Rendering::SaveScreenshot(picture, [&saved](bool success) { saved = success; });
    runtime.Frame(FrameSeconds);
    // Asked before saved is looked at, so that the runtime's own reason is the one told.
    RefuseFailure(runtime, picture);
    if (!saved) {
        throw std::runtime_error("cannot write " + picture);
    }
    const auto [drawCalls, triangles] = Rendering::LastStatistics();
    fmt::print("{} draw calls, {} triangles\n", drawCalls, triangles);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    // Made outside the try block, so that it still exists while the handlers run.
    const backends::StopSignals stopSignals;
    try {
        Preview(argv[1], argv[2], Options({argv + 3, argv + argc}));
        return 0;
    } catch (const backends::StoppedError& error) {
        std::fprintf(stderr, "preview: %s, and no picture was taken\n", error.what());
        backends::StopSignals::EndAsReceived();
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "preview: %s\n", error.what());
        return 1;
    }
}
