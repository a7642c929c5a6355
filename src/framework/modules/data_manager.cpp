/*
 * Reads and writes typed values in the current key-value store and ties reactive properties to its
 * keys. Booleans pass through the integer functions and date-times through the string ones, so
 * each has a single stored form. The Bind functions read the stored value first, and then the
 * shared template puts it into the property and subscribes the matching setter. Setters only
 * change the store; SaveData is the separate step that saves it.
 */
#include "framework/modules/data_manager.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/services/key_value_store.h"

namespace Tarnwick::Common::Modules::Data {
namespace {

constexpr std::string_view NoDateTime = "-1";

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Current();
}

} // namespace

void DataManagerBase::SaveData() {
    Store().Save();
}

void DataManagerBase::ResetData() {
    // Properties that are already bound keep their values, and the next change of one stores its
    // key again.
    Store().DeleteAll();
}

bool DataManagerBase::HasKey(std::string_view prefKey) {
    return Store().HasKey(prefKey);
}

int DataManagerBase::GetIntFromPrefs(std::string_view prefKey, int noKeyValue) {
    return Store().GetInt(prefKey, noKeyValue);
}

float DataManagerBase::GetFloatFromPrefs(std::string_view prefKey, float noKeyValue) {
    return Store().GetFloat(prefKey, noKeyValue);
}

bool DataManagerBase::GetBoolFromPrefs(std::string_view prefKey, bool noKeyValue) {
    // Anything but 0 reads as true, so a stored 2 does too.
    return GetIntFromPrefs(prefKey, noKeyValue ? 1 : 0) != 0;
}

std::string DataManagerBase::GetStringFromPrefs(std::string_view prefKey, std::string noKeyResult) {
    return Store().GetString(prefKey, std::move(noKeyResult));
}

DateTime DataManagerBase::GetDateTimeFromPrefs(std::string_view prefKey, DateTime noKeyValue) {
    // The marker doubles as the default, so a missing key and a stored "-1" both give `noKeyValue`
    // without an error.
    const std::string text = GetStringFromPrefs(prefKey, std::string(NoDateTime));
    if (text == NoDateTime) {
        return noKeyValue;
    }
    std::int64_t packed = 0;
    const char* const end = text.data() + text.size();
    // The whole text must be one number that fits 64 bits. "12x" parses as 12 but leaves `rest` at
    // the x, and an empty text fails outright; both count as damaged.
    if (const auto [rest, error] = std::from_chars(text.data(), end, packed);
        error == std::errc() && rest == end) {
        try {
            return DateTime::FromBinary(packed);
        } catch (const std::out_of_range&) {
            // Damaged too: a tick count beyond the calendar.
        }
    }
    engine::Log::Error(fmt::format(
        "[DataManager]: couldn't get correct data for date-time from key \"{}\"", prefKey));
    // Has to come before the return: BindDateTimeRP goes on to store the default under this same
    // key.
    Refuse(prefKey, "a date-time");
    return noKeyValue;
}

void DataManagerBase::ReportBadData(std::string_view prefKey) {
    engine::Log::Error(fmt::format(
        "[DataManager]: couldn't get correct data for serializable from key \"{}\"", prefKey));
}

void DataManagerBase::Refuse(std::string_view prefKey, std::string_view wanted) {
    Store().Refuse(prefKey, wanted);
}

void DataManagerBase::SetIntToPrefs(std::string_view prefKey, int value) {
    Store().SetInt(prefKey, value);
}

void DataManagerBase::SetFloatToPrefs(std::string_view prefKey, float value) {
    Store().SetFloat(prefKey, value);
}

void DataManagerBase::SetBoolToPrefs(std::string_view prefKey, bool value) {
    SetIntToPrefs(prefKey, value ? 1 : 0);
}

void DataManagerBase::SetStringToPrefs(std::string_view prefKey, std::string value) {
    Store().SetString(prefKey, std::move(value));
}

void DataManagerBase::SetDateTimeToPrefs(std::string_view prefKey, DateTime value) {
    SetStringToPrefs(prefKey, std::to_string(value.ToBinary()));
}

template <class Value>
void DataManagerBase::Bind(engine::Property<Value>& property, Value stored,
                           std::string_view prefKey, void (*write)(std::string_view, Value),
                           bool saveOnChange) {
    // Set before subscribing, so that the first value stored is the loaded one and not what the
    // property held before.
    property = std::move(stored);
    // The property's own value, not the one delivered: an earlier subscriber may have set it again.
    const auto store = [key = std::string(prefKey), source = &property, write, saveOnChange] {
        // `key` is an owned copy because the caller's view may be gone by the time of a later
        // change. The property is held by address, so it must stay in place for as long as the
        // subscription lasts.
        write(key, source->Value());
        if (saveOnChange) {
            SaveData();
        }
    };
    // The subscription ends with LifetimeDisposables; without that it could call `store` after the
    // property has gone.
    property.Subscribe(store).AddTo(LifetimeDisposables);
}

void DataManagerBase::BindIntRP(engine::Property<int>& property, std::string_view prefKey,
                                int noKeyValue, bool saveOnChange) {
    Bind(property, GetIntFromPrefs(prefKey, noKeyValue), prefKey, &SetIntToPrefs, saveOnChange);
}

void DataManagerBase::BindFloatRP(engine::Property<float>& property, std::string_view prefKey,
                                  float noKeyValue, bool saveOnChange) {
    Bind(property, GetFloatFromPrefs(prefKey, noKeyValue), prefKey, &SetFloatToPrefs, saveOnChange);
}

void DataManagerBase::BindBoolRP(engine::Property<bool>& property, std::string_view prefKey,
                                 bool noKeyValue, bool saveOnChange) {
    Bind(property, GetBoolFromPrefs(prefKey, noKeyValue), prefKey, &SetBoolToPrefs, saveOnChange);
}

void DataManagerBase::BindStringRP(engine::Property<std::string>& property,
                                   std::string_view prefKey, std::string noKeyValue,
                                   bool saveOnChange) {
    Bind(property, GetStringFromPrefs(prefKey, std::move(noKeyValue)), prefKey, &SetStringToPrefs,
         saveOnChange);
}

void DataManagerBase::BindDateTimeRP(engine::Property<DateTime>& property, std::string_view prefKey,
                                     DateTime noKeyValue, bool saveOnChange) {
    Bind(property, GetDateTimeFromPrefs(prefKey, noKeyValue), prefKey, &SetDateTimeToPrefs,
         saveOnChange);
}

} // namespace Tarnwick::Common::Modules::Data
