#pragma once

#include <map>

#include "ecs/singleton.h"
#include "engine/reactive/command.h"
#include "infosystems/info_list.h"

namespace Tarnwick::Common::InfoSystems::SystemImplementation {

/// A scene singleton whose own object is named after its full class name.
template <class T>
class Singleton : public Quellum::Utilities::Singleton<T> {
    ENGINE_TYPE(Singleton, Quellum::Utilities::Singleton<T>)

public:
    static std::string ObjectName() { return engine::TypeOf<T>().FullName() + " (Singleton)"; }

protected:
    Singleton() = default;
};

/// The registry of enabled infos: one list to a key, which is an info's class.
class Infos : public Singleton<Infos> {
    ENGINE_TYPE(Infos, SystemImplementation::Singleton<Infos>)

public:
    using Info = InfoImplementation::BaseInfoCoreBase;

    struct InfoData {
        const engine::TypeInfo* key;
        engine::Ref<Info> info;
    };

    static void Describe(engine::TypeBuilder<Infos>& type);

    /// The info keeps `node`, so that removing it needs no search.
    void AddInfo(const engine::TypeInfo& key, Info& info, engine::Seat& node);
    /// Does nothing for an info that is not listed.
    void RemoveInfo(const engine::TypeInfo& key, Info& info, engine::Seat& node);

    /// Made empty on first use, and never removed.
    InfoRoster& GetInfosOfType(const engine::TypeInfo& key) { return _infos[&key]; }

    template <class T>
    InfoList<T> GetInfos() {
        return InfoList<T>(GetInfosOfType(engine::TypeOf<T>()));
    }

    /// Both fire once the list has changed.
    engine::Command<InfoData> NewInfoAdded;
    engine::Command<InfoData> InfoRemoved;

private:
    bool _logDebug = false;
    std::map<const engine::TypeInfo*, InfoRoster> _infos;
};

} // namespace Tarnwick::Common::InfoSystems::SystemImplementation
