#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/assets/asset_source.h"

namespace engine {

class JsonDocument;
class Object;
class SceneObject;

/// Says which object an id names, for the references inside a template.
class IdScope {
public:
    /// Null when the id names nothing.
    virtual SceneObject* Resolve(std::string_view id) const = 0;

protected:
    ~IdScope() = default;
};

/// One value of a JSON document, valid while the document lives. Asking for the wrong kind of
/// value throws an AssetError that names the file and the place.
class AssetNode {
public:
    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    /// Finite in single precision.
    double Number() const;
    const std::string& Text() const;
    /// The index of this text among `names`.
    std::size_t Choice(std::span<const std::string_view> names) const;
    /// Fills `values` from an array of exactly as many numbers.
    void Numbers(std::span<float> values) const;

    /// Of an array.
    std::size_t Size() const;
    AssetNode operator[](std::size_t index) const;

    /// Of an object.
    bool Has(std::string_view key) const;
    AssetNode Member(std::string_view key) const;
    /// In the order of the file.
    void ForEachMember(
        const std::function<void(const std::string&, const AssetNode&)>& visit) const;

    /// Sets the described fields that this object lists, and refuses any other key but `ignored`.
    /// `object` is what FieldInfo takes.
    void ReadFields(const TypeInfo& type, void* object, std::string_view ignored = {}) const;
    /// Refuses an object that has any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// Refuses an object whose "type" does not name `type`.
    void ExpectType(const TypeInfo& type) const;
    /// Refuses an object that leaves out a required field, or one whose value in `object`, the
    /// class's own, lies outside the field's range.
    void CheckLeftOutFields(const TypeInfo& type, const void* object) const;
    /// The same for one field that this object leaves out.
    void CheckLeftOut(const FieldInfo& field, const void* object) const;

    /// The asset that this path names.
    std::shared_ptr<Asset> ReadAsset(const TypeInfo& type) const;
    /// The object that this id names, or its first component of `type`.
    Object& ReadReference(const TypeInfo& type) const;

    /// The file, the line where it is known, and the way to this value, for a message such as
    /// `Levels/7.json:14: children[4] (Obstacles/Spinner).CObstacle`. An object in a list is named
    /// by its id, else its template, else its name.
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Refuses the value that `error` names within this object; where the object leaves the field
    /// out, the field it was weighed against, or else the object itself.
    [[noreturn]] void Refuse(const FieldError& error) const;
    /// Refuses a number of this value, or of the lists and objects within it, that lies outside
    /// `range`.
    void CheckRange(const ValueRange& range) const;

    /// Runs `work`, and gives an error that names no file yet this node's file and place; one
    /// that names a field, the field's. A stopped reading is nobody's error, and goes on as it is.
    template <class Work>
    void Blaming(Work&& work) const {
        try {
            work();
        } catch (const AssetError&) {
            throw;
        } catch (const ReadingStopped&) {
            throw;
        } catch (const FieldError& error) {
            Refuse(error);
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    /// The same value, with its ids looked up in `scope`.
    AssetNode Within(const IdScope& scope) const { return {_document, _value, &scope}; }

private:
    friend class JsonDocument;

    AssetNode(const JsonDocument* document, const void* value, const IdScope* scope)
        : _document(document), _value(value), _scope(scope) {}

    AssetNode Sibling(const void* value) const { return {_document, value, _scope}; }
    /// Where() of this value, at the line of `value`, which lies within it.
    std::string WhereWithLineOf(const void* value) const;
    /// Refuses the member of this object that has the key, at its line.
    [[noreturn]] void FailAtMember(const std::string& key, std::string_view problem) const;
    /// Refuses this value unless it `holds`, as not the kind of value expected.
    void Expect(bool holds, std::string_view kind) const;
    /// Of a number that the file writes as a fraction and a double holds as a whole number, such
    /// as 100.000000000000001, the number as written; else null.
    const std::string* WrittenFraction() const;
    /// What this value is, for a message: such as `"yes"`, `2.5` or `a list of 2`.
    std::string Given() const;

    const JsonDocument* _document;
    const void* _value;
    const IdScope* _scope;
};

/// A parsed JSON text.
class JsonDocument {
public:
    /// Refuse is for assets: a key that no field has is an error, and so is a key given twice in
    /// one object. Skip is for stored data, which is read leniently.
    enum class UnknownFields { Refuse, Skip };

    /// Throws AssetError when the text is not JSON, nests lists and objects too deeply, or is an
    /// asset that gives a key twice; ReadingStopped where the asset source of the run says not to
    /// go on (GoOnReading).
    JsonDocument(std::string name, std::string_view text,
                 UnknownFields unknownFields = UnknownFields::Refuse);
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;
    ~JsonDocument();

    AssetNode Root() const;

private:
    friend class AssetNode;
    struct Tree;
    class Builder;

    /// The line of the value that comes so many values into the file; nothing if not an asset.
    std::optional<int> LineOf(std::size_t index) const;

    std::string _name;
    UnknownFields _unknownFields;
    std::unique_ptr<Tree> _tree;
};

} // namespace engine
