#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/value_range.h"
#include "engine/math/vector.h"

/// States a class's type, first thing inside the class: `ENGINE_TYPE(Door, engine::Behaviour)`.
/// A class with fields, markers or methods to tell of also declares
/// `static void Describe(engine::TypeBuilder<Door>& type);` and defines it with the help of
/// engine/assets/fields.h.
/// What follows the macro is private.
#define ENGINE_TYPE(Class, ...)                                                                  \
public:                                                                                          \
    using ThisType = Class;                                                                      \
    static const ::engine::TypeInfo& StaticType() {                                              \
        static const ::engine::TypeInfo type(&__VA_ARGS__::StaticType(), TypeFacts<Class>());    \
        return type;                                                                             \
    }                                                                                            \
    const ::engine::TypeInfo& GetType() const override {                                         \
        return StaticType();                                                                     \
    }                                                                                            \
                                                                                                 \
private:                                                                                         \
    /* A friend defined in a class belongs to the enclosing namespace, and its signature says */ \
    /* which that is: what lies between it and the class is the classes that hold this one. */   \
    friend constexpr const char* EngineNamespaceOf(const Class*) {                               \
        return __PRETTY_FUNCTION__;                                                              \
    }                                                                                            \
    template <class Self>                                                                        \
    static ::engine::TypeInfo::Facts TypeFacts() {                                               \
        auto facts = ::engine::TypeInfo::Facts::Of<Self>();                                      \
        facts.scope = EngineNamespaceOf(static_cast<const Self*>(nullptr));                      \
        ENGINE_NOTE_HOOK(OnCreated)                                                              \
        ENGINE_NOTE_HOOK(OnEnabled)                                                              \
        ENGINE_NOTE_HOOK(OnFirstFrame)                                                           \
        ENGINE_NOTE_HOOK(OnPhysicsStep)                                                          \
        ENGINE_NOTE_HOOK(OnFrame)                                                                \
        ENGINE_NOTE_HOOK(OnAfterFrame)                                                           \
        ENGINE_NOTE_HOOK(OnDisabled)                                                             \
        ENGINE_NOTE_HOOK(OnDestroyed)                                                            \
        if constexpr (requires(::engine::TypeBuilder<Self>& type) { Self::Describe(type); }) {   \
            facts.describe = &::engine::TypeInfo::Facts::Call<Self, &Self::Describe>;            \
        }                                                                                        \
        return facts;                                                                            \
    }

/// States an interface's type, first thing inside it, so that code can ask at run time which
/// objects implement it: `ENGINE_INTERFACE(IScrollLockable)`. What follows the macro is private.
#define ENGINE_INTERFACE(Interface)                                                                \
public:                                                                                            \
    using ThisType = Interface;                                                                    \
    static const ::engine::TypeInfo& StaticType() {                                                \
        static const ::engine::TypeInfo type(nullptr, ::engine::TypeInfo::Facts::Of<Interface>()); \
        return type;                                                                               \
    }                                                                                              \
                                                                                                   \
private:

// A pointer to an inherited member has the base's type, so this holds for a class's own hooks only.
#define ENGINE_NOTE_HOOK(Name)                                           \
    if constexpr (requires {                                             \
                      { &Self::Name } -> std::same_as<void (Self::*)()>; \
                  }) {                                                   \
        facts.hooks |= ::engine::HookBit(::engine::Hook::Name);          \
    }

namespace engine {

class AssetNode;
class Object;
class TypeInfo;
template <class T>
class TypeBuilder;
template <class T, class Member>
struct FieldAccess;

/// The hooks whose presence a type description records.
enum class Hook {
    OnCreated,
    OnEnabled,
    OnFirstFrame,
    OnPhysicsStep,
    OnFrame,
    OnAfterFrame,
    OnDisabled,
    OnDestroyed,
};
ENGINE_ENUM(Hook, OnCreated, OnEnabled, OnFirstFrame, OnPhysicsStep, OnFrame, OnAfterFrame,
            OnDisabled, OnDestroyed)

constexpr std::uint32_t HookBit(Hook hook) {
    return 1u << static_cast<int>(hook);
}

/// The root of every class that knows its own type at run time.
class Typed {
public:
    using ThisType = Typed;

    virtual ~Typed() = default;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }

    /// Runs when an asset has been read, with every reference in place; it refuses the asset by
    /// throwing, best a FieldError. For a component it runs on the template's prototype only.
    virtual void Validate() {}
};

/// Where a copy of a tree of objects has put the copy of each of them.
class CopyMap {
public:
    /// Null when `original` lies outside what is being copied.
    virtual Object* CopyOf(const Object& original) const = 0;
    /// The copy of `original`, a live object, or `original` itself when it lies outside what is
    /// being copied.
    Object& Target(const Object& original) const;

protected:
    ~CopyMap() = default;
};

/// A field that assets can set. Its functions take the Typed of a described class, or the address
/// of a plain record.
struct FieldInfo {
    std::string name;
    bool required = false;
    std::function<void(void* object, const AssetNode& node)> read;
    /// Empty where the field has no JSON form.
    std::function<std::string(const void* object)> write;
    /// Sets the field from up to four numbers. Empty where a clip cannot drive it.
    std::function<void(void* object, const Vec4& value)> animate;
    /// Gives the field of `to` the value of the field of `from`, an object of the same class; a
    /// reference to an object or component that `copies` has copied then points at its copy.
    /// Where a subclass describes a field under a base's name, this copies the base's field first.
    std::function<void(void* to, const void* from, const CopyMap& copies)> copy;
    /// The numbers that assets may write into the field; none for any number.
    std::optional<ValueRange> range;
    /// What a field of one number holds, so that a value of the class's own, which an asset left
    /// in place, can be held to the range too; none for other fields.
    std::function<std::optional<double>(const void* object)> number;
};

/// A method without parameters that can be called by name.
struct MethodInfo {
    std::string name;
    std::function<void(Typed& object)> call;
};

/// When a type's start hook runs.
enum class StartMoment { BeforeFirstScene, AfterFirstScene };

/// The one description of a class. There is one for each, so its address is the type's identity.
class TypeInfo {
public:
    /// What ENGINE_TYPE finds out about a class by itself.
    struct Facts {
        std::string_view signature;
        /// The signature of a function in the class's namespace; empty where that is unknown.
        std::string_view scope;
        std::uint32_t hooks = 0;
        Typed* (*create)() = nullptr;
        void (*describe)(TypeInfo&) = nullptr;
        /// Set for an interface: whether an object implements it.
        bool (*implementedBy)(const Typed&) = nullptr;

        template <class T>
        static Facts Of() {
            Facts facts{__PRETTY_FUNCTION__};
            if constexpr (std::derived_from<T, Typed> && std::is_default_constructible_v<T>) {
                facts.create = []() -> Typed* { return new T(); };
            }
            if constexpr (!std::derived_from<T, Typed> && std::is_polymorphic_v<T>) {
                facts.implementedBy = [](const Typed& object) {
                    return dynamic_cast<const T*>(&object) != nullptr;
                };
            }
            return facts;
        }

        template <class T, void (*Describe)(TypeBuilder<T>&)>
        static void Call(TypeInfo& type);
    };

    TypeInfo(const TypeInfo* base, const Facts& facts);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    /// With its namespace, dotted: "Pennick.Gui.GuiManager".
    const std::string& FullName() const { return _fullName; }
    /// Without its namespace: "GuiManager"; a nested class keeps the classes that hold it:
    /// "Broadcaster.InternalEvent".
    const std::string& Name() const { return _name; }
    const TypeInfo* Base() const { return _base; }

    /// Whether this is `other` or derives from it.
    bool IsA(const TypeInfo& other) const {
        return other._lineage.size() <= _lineage.size() &&
               _lineage[other._lineage.size() - 1] == &other;
    }

    /// Whether `object` is of this class or derives from it, or, for an interface, implements it.
    bool IsInstance(const Typed& object) const {
        return _implementedBy != nullptr ? _implementedBy(object) : object.GetType().IsA(*this);
    }

    /// True for a class without a public default constructor.
    bool IsAbstract() const { return _create == nullptr; }
    /// Throws std::logic_error for an abstract class.
    std::unique_ptr<Typed> Create() const;

    /// Whether the class itself declares the hook.
    bool Declares(Hook hook) const { return (_ownHooks & HookBit(hook)) != 0; }
    /// Whether the class or a base of it gives the hook something to do.
    bool Has(Hook hook) const { return (_allHooks & HookBit(hook)) != 0; }

    /// Fields and methods include those of the bases, which come first.
    std::span<const FieldInfo> Fields() const { return _fields; }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// The markers of one kind: the class's own in the order given, then the inherited ones.
    template <class Marker>
    std::vector<const Marker*> Markers() const {
        std::vector<const Marker*> found;
        for (const TypeInfo* type = this; type != nullptr; type = type->_base) {
            for (const std::any& marker : type->_markers) {
                if (const auto* match = std::any_cast<Marker>(&marker)) {
                    found.push_back(match);
                }
            }
        }
        return found;
    }

    template <class Marker>
    bool HasMarker() const {
        return !Markers<Marker>().empty();
    }

    /// Runs the class's own start hooks of that moment.
    void RunStartHooks(StartMoment moment) const;

private:
    friend class TypeBuilderBase;

    struct StartHook {
        StartMoment moment;
        void (*run)();
    };

    std::string _fullName;
    std::string _name;
    const TypeInfo* _base;
    std::vector<const TypeInfo*> _lineage;
    std::uint32_t _ownHooks = 0;
    std::uint32_t _allHooks = 0;
    Typed* (*_create)();
    bool (*_implementedBy)(const Typed&);
    std::vector<FieldInfo> _fields;
    std::vector<MethodInfo> _methods;
    std::vector<std::any> _markers;
    std::vector<StartHook> _startHooks;
};

/// The part of a TypeBuilder that is the same for every class.
class TypeBuilderBase {
public:
    explicit TypeBuilderBase(TypeInfo& type) : _type(type) {}

protected:
    void AddField(FieldInfo field);
    void AddMethod(MethodInfo method);
    void AddMarker(std::any marker);
    void AddStartHook(StartMoment moment, void (*run)());

private:
    TypeInfo& _type;
};

/// What a class's `Describe` tells its type. Fields need engine/assets/fields.h.
template <class T>
class TypeBuilder : private TypeBuilderBase {
public:
    using TypeBuilderBase::TypeBuilderBase;

    /// `member` is a data member, or a setter followed by the getter that reads the value back
    /// for a copy of the object. A clip can drive a setter that takes a bool, a float, a vector
    /// or a colour.
    template <class Member, class... Getter>
    TypeBuilder& Field(std::string_view name, Member member, Getter... get) {
        AddField(FieldAccess<T, Member>::Describe(name, member, get..., false));
        return *this;
    }

    /// A field that every asset must give a value other than null.
    template <class Member, class... Getter>
    TypeBuilder& RequiredField(std::string_view name, Member member, Getter... get) {
        AddField(FieldAccess<T, Member>::Describe(name, member, get..., true));
        return *this;
    }

    /// A field whose numbers must lie in `range`, such as `engine::Above(0)`.
    template <class Member>
    TypeBuilder& Field(std::string_view name, Member member, const ValueRange& range) {
        return AddRangedField(FieldAccess<T, Member>::Describe(name, member, false), range);
    }

    template <class Member, class Getter>
    TypeBuilder& Field(std::string_view name, Member set, Getter get, const ValueRange& range) {
        return AddRangedField(FieldAccess<T, Member>::Describe(name, set, get, false), range);
    }

    template <class Member>
    TypeBuilder& RequiredField(std::string_view name, Member member, const ValueRange& range) {
        return AddRangedField(FieldAccess<T, Member>::Describe(name, member, true), range);
    }

    /// A method that assets, clips and Behaviour::CallLater can call by name.
    template <class Result, class Owner>
    TypeBuilder& Method(std::string_view name, Result (Owner::*method)()) {
        AddMethod(
            {std::string(name), [method](Typed& self) { (static_cast<T&>(self).*method)(); }});
        return *this;
    }

    /// Any value can be a marker. Subclasses inherit it.
    template <class Marker>
    TypeBuilder& Mark(Marker marker) {
        AddMarker(std::move(marker));
        return *this;
    }

    /// Runs once in every run that has registered the type.
    TypeBuilder& StartHook(StartMoment moment, void (*run)()) {
        AddStartHook(moment, run);
        return *this;
    }

private:
    TypeBuilder& AddRangedField(FieldInfo field, const ValueRange& range) {
        field.range = range;
        AddField(std::move(field));
        return *this;
    }
};

template <class T, void (*Describe)(TypeBuilder<T>&)>
void TypeInfo::Facts::Call(TypeInfo& type) {
    TypeBuilder<T> builder(type);
    Describe(builder);
}

/// A class that states its type with ENGINE_TYPE.
template <class T>
concept DescribedClass = std::same_as<typename T::ThisType, std::remove_const_t<T>>;

template <DescribedClass T>
const TypeInfo& TypeOf() {
    return T::StaticType();
}

/// `object` as a `T`, which may also be an interface; null when it is not one.
template <class T, class From>
T* As(From* object) {
    if constexpr (DescribedClass<T> && std::derived_from<T, From>) {
        const bool matches = object != nullptr && object->GetType().IsA(T::StaticType());
        return matches ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

} // namespace engine
