#pragma once

#include "engine/core/roster.h"

namespace Tarnwick::Common::InfoSystems {

namespace InfoImplementation {
class BaseInfoCoreBase;
}

/// The registry's untyped list of the infos under one key, in registration order.
using InfoRoster = engine::Roster<InfoImplementation::BaseInfoCoreBase>;

/// A live view of the infos that are registered under `T`. It lasts as long as the registry.
template <class T>
class InfoList {
public:
    explicit InfoList(InfoRoster& roster) : _roster(&roster) {}

    int Count() const { return _roster->Count(); }

    /// In registration order. `visit` may enable, disable or destroy infos.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        _roster->ForEach([&](auto& info) { visit(static_cast<T&>(info)); });
    }

private:
    InfoRoster* _roster;
};

} // namespace Tarnwick::Common::InfoSystems
