#pragma once

#include "engine/loading/Paths.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

/// Turns one scene or template file into nodes on the shelf. All nodes and components are made
/// before any field is read, so that references can point anywhere. Throws `DataError`.
class TreeBuilder {
public:
    void BuildScene(std::string_view path, Node& holder);

    /// In two steps, between which the template can already be referred to.
    void LayOutTemplate(std::string_view path, Node& top);
    void FinishTemplate(std::string_view path, Node& top);

private:
    /// Something that a file says about a component: one field, or a map of them.
    struct Setting {
        const Value* value = nullptr;
        const NameScope* scope = nullptr;
        std::string_view field;
    };

    struct Draft {
        Component* component = nullptr;
        std::vector<Setting> settings;
    };

    /// A child whose place, such as a bone, is not there until components have built their nodes.
    struct Lodger {
        Node* node = nullptr;
        const Value* under = nullptr;
        ReadContext context;
    };

    /// Components for such a place itself.
    struct Fitting {
        const Value::Member* entry = nullptr;
        ReadContext context;
    };

    void AddChildren(const Value& list, Node& parent, NameScope& scope);
    void Apply(const Value& entry, Node& node, NameScope& scope);
    void ApplyTemplate(std::string_view path, Node& node, const Value& where);
    bool ApplyProperty(std::string_view key, const Value& value, Node& node);
    void ApplyComponents(const Value& map, Node& node, const NameScope& scope,
                         std::size_t inheritedCount);
    void ApplyOverride(const Value::Member& change, Node& node, const NameScope& scope);
    Draft& DraftFor(const TypeInfo& type, Node& node, std::size_t inheritedCount);

    void Finish(Node& top);
    void InheritLayers(Node& node);
    void CheckRequired() const;
    static void ReadFields(const Draft& draft);
    static void ReadField(Component& component, std::string_view name, const Value& value,
                          const ReadContext& context);

    std::deque<NameScope> _scopes;
    std::deque<Draft> _drafts;
    std::unordered_map<const Component*, Draft*> _draftOf;
    std::vector<Lodger> _lodgers;
    std::vector<Fitting> _fittings;
    std::unordered_set<const Node*> _hasOwnLayer;
    std::vector<std::string> _openTemplates;
};

} // namespace engine
