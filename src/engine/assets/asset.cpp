#include "engine/assets/asset.h"

#include "engine/assets/asset_node.h"

namespace engine {

void Asset::Load(const AssetFile& file) {
    const JsonDocument document(file.name, file.bytes);
    const AssetNode root = document.Root();
    const TypeInfo& type = GetType();
    root.ExpectType(type);
    root.ReadFields(type, static_cast<Typed*>(this), "type");
    root.CheckRequiredFields(type);
}

} // namespace engine
