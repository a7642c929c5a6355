#pragma once

#include <memory>
#include <utility>

#include "framework/extensions/weight_extension.h"

namespace engine {
class Sprite;
}

namespace Pennick::Brindle::AppManagers {

/// One skin of the collection.
class CollectionItem final : public Tarnwick::Common::Extensions::IWeighted {
public:
    CollectionItem(int id, std::shared_ptr<engine::Sprite> preview, int weight, bool isUnlocked)
        : _id(id), _preview(std::move(preview)), _weight(weight), _isUnlocked(isUnlocked) {}

    /// Counts from 0 over all pages; also the index of the skin's saved flag.
    int Id() const { return _id; }
    const std::shared_ptr<engine::Sprite>& Preview() const { return _preview; }
    int Weight() const override { return _weight; }
    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool isUnlocked) { _isUnlocked = isUnlocked; }

private:
    int _id;
    std::shared_ptr<engine::Sprite> _preview;
    int _weight;
    bool _isUnlocked;
};

} // namespace Pennick::Brindle::AppManagers
