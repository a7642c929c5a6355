#pragma once

#include <string>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/reactive/property.h"
#include "framework/date_time.h"
#include "framework/manager.h"

namespace Tarnwick::Common::Modules::Data {

/// Typed access to the key-value store. The stored forms are a file format: a boolean is 1 or 0,
/// a date-time the decimal text of its packed form with "-1" for none, an object its JSON text.
class DataManagerBase : public ManagersCore::ManagerBase {
    ENGINE_TYPE(DataManagerBase, ManagersCore::ManagerBase)

public:
    /// Writes the store to the disk now.
    static void SaveData();
    /// Deletes every key of the store, whoever wrote it.
    static void ResetData();

protected:
    using ManagerBase::ManagerBase;

    static int GetIntFromPrefs(std::string_view prefKey, int noKeyValue);
    static float GetFloatFromPrefs(std::string_view prefKey, float noKeyValue);
    static bool GetBoolFromPrefs(std::string_view prefKey, bool noKeyValue);
    static std::string GetStringFromPrefs(std::string_view prefKey, std::string noKeyResult);
    /// A text that is not a date-time of the calendar logs an error and gives `noKeyValue` too.
    static DateTime GetDateTimeFromPrefs(std::string_view prefKey, DateTime noKeyValue);

    /// An empty or null text, or one that is not a `Value`, logs an error and gives `noKeyResult`
    /// too.
    template <class Value>
    static Value GetSerializedFromPrefs(std::string_view prefKey, Value noKeyResult) {
        if (!HasKey(prefKey)) {
            return noKeyResult;
        }
        const std::string text = GetStringFromPrefs(prefKey, "");
        try {
            if (auto value = text.empty() ? std::nullopt : engine::FromJson<Value>(text)) {
                return std::move(*value);
            }
        } catch (const engine::AssetError&) {
            // As for an empty text: the default, and the stored one is kept for whoever mends it.
        }
        ReportBadData(prefKey);
        Refuse(prefKey, "JSON of the wanted kind");
        return noKeyResult;
    }

    static void SetIntToPrefs(std::string_view prefKey, int value);
    static void SetFloatToPrefs(std::string_view prefKey, float value);
    static void SetBoolToPrefs(std::string_view prefKey, bool value);
    static void SetStringToPrefs(std::string_view prefKey, std::string value);
    static void SetDateTimeToPrefs(std::string_view prefKey, DateTime value);

    static void SetSerializableToPrefs(std::string_view prefKey, const auto& value) {
        SetStringToPrefs(prefKey, engine::ToJson(value));
    }

    /// A binding gives the property the stored value, or `noKeyValue`, and then stores every value
    /// that it has, that first one included, for as long as the manager is enabled.
    void BindIntRP(engine::Property<int>& property, std::string_view prefKey, int noKeyValue,
                   bool saveOnChange);
    void BindFloatRP(engine::Property<float>& property, std::string_view prefKey, float noKeyValue,
                     bool saveOnChange);
    void BindBoolRP(engine::Property<bool>& property, std::string_view prefKey, bool noKeyValue,
                    bool saveOnChange);
    void BindStringRP(engine::Property<std::string>& property, std::string_view prefKey,
                      std::string noKeyValue, bool saveOnChange);
    void BindDateTimeRP(engine::Property<DateTime>& property, std::string_view prefKey,
                        DateTime noKeyValue, bool saveOnChange);

    /// Logs that the key holds nothing usable.
    static void ReportBadData(std::string_view prefKey);

private:
    static bool HasKey(std::string_view prefKey);
    /// Has the store say that the value under `prefKey` is not `wanted`, and keep it aside.
    static void Refuse(std::string_view prefKey, std::string_view wanted);

    template <class Value>
    void Bind(engine::Property<Value>& property, Value stored, std::string_view prefKey,
              void (*write)(std::string_view, Value), bool saveOnChange);
};

/// The base of the application's saved-data manager, which is `T`.
template <class T>
class DataManager : public DataManagerBase {
    ENGINE_TYPE(DataManager, DataManagerBase)

protected:
    DataManager() : DataManagerBase(engine::TypeOf<T>()) {}
};

} // namespace Tarnwick::Common::Modules::Data
