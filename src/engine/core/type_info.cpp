#include "engine/core/type_info.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
    }
}

std::string Dotted(std::string name) {
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

/// The signature ends in "[T = Outer::Inner]".
std::string DottedName(std::string_view signature) {
    constexpr std::string_view Lead = "[T = ";
    signature.remove_prefix(signature.find(Lead) + Lead.size());
    return Dotted(std::string(signature.substr(0, signature.rfind(']'))));
}

/// The name without the namespace. Without a `scope` that tells the namespace, everything up to
/// the last dot outside the template arguments counts as namespace.
std::string ShortName(const std::string& fullName, std::string_view scope) {
    if (scope.empty()) {
        return fullName.substr(fullName.rfind('.', fullName.find('<')) + 1);
    }
    // "const char *Some::Namespace::EngineNamespaceOf(const Inner *)"
    const std::string function = Dotted(std::string(scope.substr(0, scope.find('('))));
    const std::size_t start = function.find('*') + 1;
    const std::size_t end = function.rfind('.');
    if (end == std::string::npos || end < start) {
        return fullName;
    }
    const std::string namespacePrefix = function.substr(start, end + 1 - start);
    return fullName.starts_with(namespacePrefix) ? fullName.substr(namespacePrefix.size())
                                                 : fullName;
}

template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found != members.end() ? &*found : nullptr;
}

/// A subclass's member takes the place of an inherited one of the same name.
template <class Member>
void AddOrReplace(std::vector<Member>& members, Member member) {
    std::erase_if(members, [&](const Member& other) { return other.name == member.name; });
    members.push_back(std::move(member));
}

} // namespace

const TypeInfo& Typed::StaticType() {
    static const TypeInfo type(nullptr, TypeInfo::Facts::Of<Typed>());
    return type;
}

TypeInfo::TypeInfo(const TypeInfo* base, const Facts& facts)
    : _fullName(DottedName(facts.signature)),
      _name(ShortName(_fullName, facts.scope)),
      _base(base),
      _ownHooks(facts.hooks),
      _create(facts.create),
      _implementedBy(facts.implementedBy) {
    if (base != nullptr) {
        _lineage = base->_lineage;
        _fields = base->_fields;
        _methods = base->_methods;
        // The engine's own bases declare every hook, but only to do nothing.
        const bool isHookRoot = _fullName == "engine.Component" || _fullName == "engine.Behaviour";
        _allHooks = isHookRoot ? 0 : base->_allHooks | _ownHooks;
    }
    _lineage.push_back(this);
    if (facts.describe != nullptr) {
        facts.describe(*this);
    }
}

std::unique_ptr<Typed> TypeInfo::Create() const {
    if (IsAbstract()) {
        throw std::logic_error(_fullName + " is abstract");
    }
    return std::unique_ptr<Typed>(_create());
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindByName(_fields, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindByName(_methods, name);
}

void TypeInfo::RunStartHooks(StartMoment moment) const {
    for (const StartHook& hook : _startHooks) {
        if (hook.moment == moment) {
            hook.run();
        }
    }
}

void TypeBuilderBase::AddField(FieldInfo field) {
    // A subclass may describe a field under a base's name, as a rectangle describes its anchored
    // position in place of the three numbers of the local one. Assets then set the subclass's,
    // but the base's still holds state of the object, which a copy must not lose: it takes the
    // base's value first and the subclass's over it.
    const FieldInfo* inherited =
        _type._base != nullptr ? _type._base->FindField(field.name) : nullptr;
    if (inherited != nullptr && inherited->copy) {
        field.copy = [base = inherited->copy, own = std::move(field.copy)](
                         void* to, const void* from, const CopyMap& copies) {
            base(to, from, copies);
            if (own) {
                own(to, from, copies);
            }
        };
    }
    AddOrReplace(_type._fields, std::move(field));
}

void TypeBuilderBase::AddMethod(MethodInfo method) {
    AddOrReplace(_type._methods, std::move(method));
}

void TypeBuilderBase::AddMarker(std::any marker) {
    _type._markers.push_back(std::move(marker));
}

void TypeBuilderBase::AddStartHook(StartMoment moment, void (*run)()) {
    _type._startHooks.push_back({moment, run});
}

} // namespace engine
