/*
 * Turns the live scene and the stored preferences into JSON values and short digests, so that runs
 * can be compared. The dump and the state digest describe a node through the same function, so a
 * field added there changes both. The dump recurses to keep the nesting, while the digest runs
 * over a flat list of descendants and depends on their order.
 */
#include "sim/Snapshot.h"

#include "engine/base/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <fstream>

namespace sim {

using namespace engine;

namespace {

template <class T>
Value Written(const T& field) {
    return Codec<T>::Write(field, Dialect::Content);
}

Value DumpComponent(const Component& component) {
    const TypeInfo& type = component.GetType();
    // The cast to void yields the address of the whole concrete object, which can differ from that
    // of its Component base.
    Value dump = type.Write(dynamic_cast<const void*>(&component), Dialect::Content);
    // Written only when false, so a component without this member is an enabled one.
    if (!component.IsEnabled()) {
        dump.Set("enabled", false);
    }
    return dump;
}

/// Everything about a node but its children.
Value DumpNodeAlone(const Node& node) {
    Value dump = Value::Map({{"name", node.Name()},
                             {"active", node.IsActiveSelf()},
                             {"at", Written(node.LocalPosition())},
                             {"turn", Written(node.LocalRotation())},
                             {"scale", Written(node.LocalScale())}});

    Value components = Value::Map();
    for (const std::unique_ptr<Component>& component : node.ComponentList()) {
        components.AddMember(component->GetType().name, DumpComponent(*component));
    }
    dump.Set("components", std::move(components));
    return dump;
}

void DumpChildren(const Node& parent, Value& list) {
    for (const std::unique_ptr<Node>& child : parent.ChildList()) {
        Value children = Value::List();
        DumpChildren(*child, children);

        Value dump = DumpNodeAlone(*child);
        dump.Set("children", std::move(children));
        list.Append(std::move(dump));
    }
}

/// FNV-1a.
class Digest {
public:
    void Add(std::string_view text) {
        // A plain char may be signed: without the cast, byte 0xE9 would be sign-extended and flip
        // the upper bits of the hash too.
        for (const char byte : text) {
            _hash = (_hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
        }
    }

    std::string Text() const { return fmt::format("{:016x}", _hash); }

private:
    std::uint64_t _hash = 0xcbf29ce484222325;
};

} // namespace

Value DumpScene() {
    Value nodes = Value::List();
    // The anchors themselves are left out, and the children of them all land in one top-level
    // list.
    for (const std::unique_ptr<Node>& anchor : Scenes::Everything().ChildList()) {
        DumpChildren(*anchor, nodes);
    }
    return Value::Map({{"scene", Scenes::ActivePath()}, {"nodes", std::move(nodes)}});
}

std::string StateHash() {
    Digest digest;
    for (const Ref<Node>& node : Scenes::Everything().Descendants(Search::IncludeInactive)) {
        digest.Add(WriteJson(DumpNodeAlone(*node)));
    }
    return digest.Text();
}

std::string PreferencesHash() {
    Digest digest;
    for (const auto& [key, value] : Preferences::Contents()) {
        // The kind of value too: 1, 1.0 and "1" are three different values.
        const auto written = [&](const auto& held) {
            // The line breaks keep neighbours apart: without them, value 1 before key "2x" would
            // hash like value 12 before key "x".
            return fmt::format("\n{}:{}\n", value.index(), held);
        };
        digest.Add(key);
        digest.Add(std::visit(written, value));
    }
    return digest.Text();
}

void WriteJsonFile(const std::filesystem::path& file, const Value& value) {
    std::ofstream stream(file);
    // The flush comes before the test, since a full disk may show only when the buffer is written
    // out.
    stream << WriteIndentedJson(value) << std::flush;
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace sim
