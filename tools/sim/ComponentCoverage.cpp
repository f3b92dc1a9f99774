/*
 * Joins the "componentsRun" lists of several run reports into one set of names, adds the base
 * types of those names, and lists the registered components that are still absent. Types come from
 * this program's own TypeRegistry, so a reported name that it does not know has no effect.
 */
#include "sim/ComponentCoverage.h"

#include "engine/base/Json.h"
#include "engine/platform/Files.h"
#include "engine/types/TypeInfo.h"

#include <set>
#include <stdexcept>

namespace sim {

using namespace engine;

namespace {

std::set<std::string> NamesRunIn(const std::filesystem::path& report) {
    const std::optional<std::string> text = ReadWholeFile(report);
    if (!text) {
        throw std::runtime_error("Cannot read the report " + report.string());
    }
    const Value parsed = ParseJson(*text);
    std::set<std::string> names;
    for (const Value& name : parsed["componentsRun"].Items()) {
        names.insert(name.AsText());
    }
    return names;
}

bool IsMadeByContent(const TypeInfo& type) {
    return type.isComponent && type.create != nullptr;
}

/// Marks every type that a run type derives from, up to the root.
void AddBases(std::set<std::string>& names) {
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (!names.contains(type->name)) {
            continue;
        }
        // The walk goes on to the root, so registry order does not matter: for C from B from A, a
        // run C adds both B and A.
        for (const TypeInfo* base = type->base; base != nullptr; base = base->base) {
            names.insert(base->name);
        }
    }
}

} // namespace

std::vector<std::string> ComponentsNeverRun(const std::vector<std::filesystem::path>& reports) {
    std::set<std::string> run;
    for (const std::filesystem::path& report : reports) {
        // Names already in the set stay behind in the temporary, so a component seen in two
        // reports counts once.
        run.merge(NamesRunIn(report));
    }
    AddBases(run);

    std::vector<std::string> missing;
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (IsMadeByContent(*type) && !run.contains(type->name)) {
            missing.push_back(type->name);
        }
    }
    return missing;
}

} // namespace sim
