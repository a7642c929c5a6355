#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

/// A photo rig for authors: a copy of a camera that draws into a texture, and a walk that shows
/// the children of a collection one at a time. A subclass decides what taking a photo means. A
/// copy of its object takes over the copy of the rig's camera, which then draws into a texture of
/// its own of the same size.
class RenderToTexture : public engine::Behaviour {
    ENGINE_TYPE(RenderToTexture, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<RenderToTexture>& type);

    /// Replaces the rig's camera by a new copy of the target camera's object, with all its
    /// components and children, below the rig. The copy draws into a texture of its own of the
    /// texture size, over a clear background; the one made before goes at once, with its texture.
    /// Without a target camera it logs an error and changes nothing.
    void CreatePhotoCam();
    /// Leaves every item inactive.
    engine::Task<> TakeCollectionShots();
    void TakePhoto() {}
    virtual void TakePhoto(const std::string& /*customFileName*/) {}

private:
    void CopyStateFrom(const engine::Component& original, const engine::CopyMap& copies) override;

    engine::Ref<engine::Camera> _targetCamera;
    /// In pixels.
    engine::Vec2 _textureSize{256, 256};
    engine::Ref<engine::Camera> _photoCam;
    engine::Ref<engine::SceneObject> _camObject;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    std::string _filePath;
    std::string _fileName;
    engine::Ref<engine::Transform> _collection;
    bool _nameFilesAccordingToObjectsNames = true;
    /// The stem of the names when the items are numbered instead.
    std::string _customCollectionShotNameWithIterator;
    bool _overrideExistingFiles = true;
};
