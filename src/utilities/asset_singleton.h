#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/core/runtime.h"
#include "utilities/pennick_log.h"

/// A configuration asset that exists once, at the path that is its class's short name. `T` is the
/// derived class itself.
template <class T>
class AssetSingleton : public engine::Asset {
    ENGINE_TYPE(AssetSingleton, engine::Asset)

public:
    static const std::string& FileName() { return engine::TypeOf<T>().Name(); }
    static const std::string& ResourcePath() { return FileName(); }

    /// The asset, or a default one when there is none. It lasts for the rest of the run.
    static T& Instance() {
        std::shared_ptr<T>& cached = engine::RunScoped<Cache>().instance;
        if (!cached) {
            cached = engine::TryLoadAsset<T>(ResourcePath());
        }
        if (!cached) {
            Pennick::Utils::PennickLog::LogWarning("No instance of " + FileName() +
                                                   " found, using default values");
            cached = std::make_shared<T>();
            static_cast<AssetSingleton&>(*cached).OnCreate();
        }
        return *cached;
    }

protected:
    AssetSingleton() = default;

    /// Runs only on a default instance.
    virtual void OnCreate() {}

private:
    struct Cache {
        std::shared_ptr<T> instance;
    };
};
