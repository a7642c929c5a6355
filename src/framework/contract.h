#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/component.h"

namespace Tarnwick::Common {

/// How a module and its consumers meet without knowing each other's classes: a plain object whose
/// public members are properties and commands.
class ContractBase : public engine::Typed {
    ENGINE_TYPE(ContractBase, engine::Typed)

public:
    /// Markers that say what a contract's members are for. Nothing reads them.
    struct DescriptionAttribute {
        std::string Description;
    };
    struct InputAttribute : DescriptionAttribute {};
    struct OutputAttribute : DescriptionAttribute {};
    struct InternalAttribute : DescriptionAttribute {};

    virtual void Dispose() {}

    /// What the contract is bound to, usually its module's scene object.
    engine::Ref<engine::Object> Target;
    /// Tells apart several contracts of one class on one target.
    std::string Identifier;

protected:
    ContractBase() = default;

    /// Runs once, when Get has made the contract.
    virtual void Initialize() {}

    /// These throw std::invalid_argument, naming the argument, when it is null or destroyed.
    static engine::Object& TargetOf(engine::Component* component);
    static engine::Object& TargetOf(engine::SceneObject* sceneObject);
    static engine::Object& TargetOf(engine::Object* obj);
};

/// `T` is the concrete contract class itself. A component stands for its scene object as a target.
template <class T>
class Contract : public ContractBase {
    ENGINE_TYPE(Contract, ContractBase)

public:
    /// Those that Get has made and nobody has disposed, oldest first.
    static const std::vector<std::shared_ptr<T>>& Contracts() {
        return engine::RunScoped<Known>().all;
    }

    /// Null when the target has none.
    static std::shared_ptr<T> TryGet(auto* target, std::string_view identifier) {
        const engine::Ref<engine::Object> object = TargetOf(target);
        for (const std::shared_ptr<T>& contract : Contracts()) {
            if (contract->Target == object && contract->Identifier == identifier) {
                return contract;
            }
        }
        return nullptr;
    }

    /// The target's contract, made on first use.
    static std::shared_ptr<T> Get(auto* target, std::string_view identifier) {
        std::shared_ptr<T> contract = TryGet(target, identifier);
        if (!contract) {
            contract = std::make_shared<T>();
            contract->Target = TargetOf(target);
            contract->Identifier = identifier;
            static_cast<Contract&>(*contract).Initialize();
            engine::RunScoped<Known>().all.push_back(contract);
        }
        return contract;
    }

    /// The contract of another class on the same target.
    template <class Other>
    std::shared_ptr<Other> GetSub(std::string_view identifier) const {
        return Other::Get(Target.Get(), identifier);
    }

    /// Get no longer finds this contract. The caller holds a share of it meanwhile.
    void Dispose() override {
        std::erase_if(engine::RunScoped<Known>().all,
                      [this](const auto& each) { return each.get() == this; });
    }

protected:
    Contract() = default;

private:
    struct Known {
        std::vector<std::shared_ptr<T>> all;
    };
};

namespace Extensions::ContractExtension {

template <class T>
std::shared_ptr<T> Get(auto* target, std::string_view identifier) {
    return Contract<T>::Get(target, identifier);
}

template <class T>
std::shared_ptr<T> TryGet(auto* target, std::string_view identifier) {
    return Contract<T>::TryGet(target, identifier);
}

} // namespace Extensions::ContractExtension

namespace Extensions::IDisposableExtension {

/// Ends the subscription with the contract's scene object; at once when it has none.
engine::Subscription AddTo(const engine::Subscription& disposable, const ContractBase* contract);

} // namespace Extensions::IDisposableExtension
} // namespace Tarnwick::Common
