/*
 * Reads a JSON sheet from the remote config on creation and writes its numbers into the listed
 * buff assets. OnCreate has the text parsed, Apply walks the entries and Tune finds each asset by
 * name. A DataError from any of these ends the load with a warning and goes no further.
 */
#include "game/buffs/BuffsRemoteLoader.h"

#include "engine/base/Json.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

Value ParseBuffsSheet(const std::string& text) {
    if (text.empty()) {
        throw DataError("there is no sheet");
    }

    try {
        return ParseJson(text);
    } catch (const DataError&) {
        Log::Warning("Json file can't be loaded");
        throw;
    }
}

} // namespace

SKERRY_REGISTER(BuffsRemoteLoader);

void BuffsRemoteLoader::Describe(Type<BuffsRemoteLoader>& type) {
    type.Field("_buffs", &BuffsRemoteLoader::_buffs);
    type.Field("loadFromRemote", &BuffsRemoteLoader::loadFromRemote);
}

void BuffsRemoteLoader::OnCreate() {
    if (!loadFromRemote) {
        return;
    }

    try {
        Apply(ParseBuffsSheet(ZorvanKit::gameConfig().buffsJson));
    } catch (const DataError&) {
        Log::Warning("Loading upgrades from remote failed, wrong format");
    }
}

void BuffsRemoteLoader::Apply(const Value& sheet) const {
    if (sheet.Members().empty()) {
        return;
    }

    // Only the first member of the sheet is read, and its own members map a buff's name to its
    // numbers.
    for (const auto& [name, entry] : sheet.Members().front().value.Members()) {
        if (!name.empty()) {
            Tune(name, entry);
        }
    }
}

void BuffsRemoteLoader::Tune(const std::string& name, const Value& entry) const {
    const auto found =
        std::ranges::find_if(_buffs, [&](const auto& buff) { return buff->Name() == name; });
    if (found == _buffs.end()) {
        throw DataError(fmt::format("there is no buff called {}", name));
    }

    const auto number = [&](std::string_view key) {
        // A value that gives no float, or one that is not finite, counts as 0.
        const float value = entry[key].ToFloat().value_or(0);
        return std::isfinite(value) ? value : 0;
    };
    BuffBase& buff = **found;
    buff.SetDuration(number("duration"));
    buff.SetCooldown(number("cooldown"));
    // This comes last and may throw, so a kind that cannot be tuned still keeps the duration and
    // cooldown just written.
    buff.SetRemoteValues(number("value_1"), number("value_2"), number("value_3"));
}

} // namespace game
