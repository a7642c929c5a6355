/*
 * Builds a copy of a camera that draws into a texture, and steps through a collection so that each
 * item can be photographed alone. CreatePhotoCam and TakeCollectionShots are both offered as named
 * methods and do not call each other, so the rig's camera has to be made separately. The walk
 * hands each picture's name to the virtual TakePhoto. CopyStateFrom gives a duplicated rig its own
 * camera and texture.
 */
#include "graphics/render_to_texture.h"

#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/instantiate.h"

void RenderToTexture::Describe(engine::TypeBuilder<RenderToTexture>& type) {
    type.Field("targetCamera", &RenderToTexture::_targetCamera)
        // A picture has a pixel at least.
        .Field("textureSize", &RenderToTexture::_textureSize, engine::AtLeast(1))
        .Field("filePath", &RenderToTexture::_filePath)
        .Field("fileName", &RenderToTexture::_fileName)
        .Field("collection", &RenderToTexture::_collection)
        .Field("nameFilesAccordingToObjectsNames",
               &RenderToTexture::_nameFilesAccordingToObjectsNames)
        .Field("customCollectionShotNameWithIterator",
               &RenderToTexture::_customCollectionShotNameWithIterator)
        .Field("overrideExistingFiles", &RenderToTexture::_overrideExistingFiles)
        .Method("CreatePhotoCam", &RenderToTexture::CreatePhotoCam)
        .Method("TakeCollectionShots", &RenderToTexture::TakeCollectionShots);
}

void RenderToTexture::CreatePhotoCam() {
    if (!_targetCamera) {
        engine::Log::Error("[RenderToTexture]: Target camera not set.");
        return;
    }
    if (_camObject) {
        // The copy's memory lasts to the end of the frame, and with it a hold on the texture.
        if (_photoCam) {
            _photoCam->targetTexture = nullptr;
        }
        _camObject->DestroyNow();
    }
    // Ends the rig's hold on the old texture before a new one is allocated. Should that allocation
    // throw, the rig is left without a texture, and CopyStateFrom passes over such a rig.
    _renderTexture = nullptr;
    // Made first, so that a size without pixels leaves no copy that draws to the screen.
    auto texture = std::make_shared<engine::RenderTexture>(
        engine::RenderTextureSettings{.width = static_cast<int>(_textureSize.x),
                                      .height = static_cast<int>(_textureSize.y),
                                      .depthBits = 16});

    const engine::SceneObject& original = _targetCamera->GetSceneObject();
    engine::SceneObject& copy = engine::Instantiate(original, &GetTransform());
    copy.SetName(original.Name() + "(Clone)");
    _camObject = copy;
    // The original object carries the target camera, so its copy has a camera to find.
    _photoCam = copy.GetComponent<engine::Camera>();
    _renderTexture = std::move(texture);
    _photoCam->targetTexture = _renderTexture;
    _photoCam->backgroundColor = engine::Color::Clear();
}

void RenderToTexture::CopyStateFrom(const engine::Component& original,
                                    const engine::CopyMap& copies) {
    const auto& from = static_cast<const RenderToTexture&>(original);
    // A rig whose camera was never made, or has gone since, has nothing to hand over.
    if (!from._camObject || !from._photoCam || !from._renderTexture) {
        return;
    }
    _camObject = engine::As<engine::SceneObject>(copies.CopyOf(*from._camObject));
    _photoCam = engine::As<engine::Camera>(copies.CopyOf(*from._photoCam));
    if (_photoCam) {
        // Only the settings are taken over. With a shared texture, both cameras would draw into
        // the same picture.
        _renderTexture = std::make_shared<engine::RenderTexture>(from._renderTexture->Settings());
        _photoCam->targetTexture = _renderTexture;
    }
}

engine::Task<> RenderToTexture::TakeCollectionShots() {
    if (!_collection) {
        engine::Log::Info("Collection object not set.");
        co_return;
    }
    // The walk lasts many frames, so it works on a list taken now; children added later are not
    // visited.
    std::vector<engine::Ref<engine::SceneObject>> items;
    for (const engine::Transform* child : _collection->Children()) {
        items.emplace_back(child->GetSceneObject());
    }
    // All are hidden before the first shot, or later items would show in the earlier pictures.
    for (const auto& item : items) {
        item->SetActive(false);
    }
    engine::Log::Info("[RenderToTexture]: Starting to take shots of collection items.");
    for (int number = 1; const auto& item : items) {
        item->SetActive(true);
        // Gives the item a frame in the scene before its photo is taken.
        co_await engine::NextFrame();
        // The string argument selects the virtual overload. The number rises only when it is used:
        // with the stem "Shot", the files are Shot(1), Shot(2) and so on.
        TakePhoto(_nameFilesAccordingToObjectsNames
                      ? item->Name()
                      : fmt::format("{}({})", _customCollectionShotNameWithIterator, number++));
        item->SetActive(false);
        co_await engine::NextFrame();
    }
    engine::Log::Info("[RenderToTexture]: All collection items were shot.");
}
