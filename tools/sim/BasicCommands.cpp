// The commands that need only the engine's core.
#include "engine/audio/Audio.h"
#include "engine/base/Faults.h"
#include "engine/loading/Paths.h"
#include "engine/scene/Scenes.h"
#include "sim/Script.h"
#include "sim/Snapshot.h"

#include <fmt/format.h>

#include <cstdlib>

namespace sim {

using namespace engine;

namespace {

/// What "PATH Type.member" names, and how to read the values that go with it.
struct Addressee {
    // Argument 0 gives the node and argument 1 the rest: the type in it picks the target on that
    // node, and the member's name is kept for the caller to look up as an operation or a field.
    explicit Addressee(const Arguments& arguments) : node(arguments.NodeAt(0).Get()) {
        const std::string text = arguments.Text(1);
        const MemberPath path = MemberPath::Parse(text, {});
        target = &RequireTarget(*node, path.type, {});
        member = path.member;
    }

    // The context points into this object, so the addressee must outlive any use of it.
    ReadContext Context() const { return {.node = node, .scope = &scope}; }

    Node* node;
    Object* target = nullptr;
    std::string member;
    // Names are looked up from the last child of the list, which must therefore not be empty.
    NameScope scope{Scenes::Everything().ChildList().back().get()};
};

// The values start at argument 2, after the path and the member. Forms of one name are told apart
// only by how many parameters they take, and the first that fits is called: with two values, a
// form of three is passed over.
void CallOperation(Simulation&, const Arguments& arguments) {
    const Addressee addressee(arguments);
    std::vector<Value> values;
    for (std::size_t index = 2; index < arguments.Count(); ++index) {
        values.push_back(arguments.AsValue(index));
    }

    for (const OperationInfo* form : OperationsNamed(*addressee.target, addressee.member)) {
        if (form->parameters.size() == values.size()) {
            form->bind(values, addressee.Context())(*addressee.target);
            return;
        }
    }
    throw std::runtime_error(
        fmt::format("no operation {} takes {} arguments", arguments.Text(1), values.size()));
}

void SetField(Simulation&, const Arguments& arguments) {
    const Addressee addressee(arguments);
    // A target that is no component gives null here, and ends in the same error as an unknown
    // field.
    auto* component = dynamic_cast<Component*>(addressee.target);
    const FieldInfo* field =
        component != nullptr ? component->GetType().FindField(addressee.member) : nullptr;
    if (field == nullptr) {
        throw std::runtime_error(fmt::format("there is no field {}", arguments.Text(1)));
    }
    // The cast to void* gives the address of the whole object, whichever base the pointer has.
    field->ops->read(arguments.AsValue(2), field->In(dynamic_cast<void*>(component)),
                     addressee.Context());
}

void WaitSeconds(Simulation& simulation, const Arguments& arguments) {
    simulation.RunFor(arguments.Number(0));
}

void GoToBackground(Simulation& simulation, const Arguments&) {
    simulation.GetApp().SetInBackground(true);
}

void ComeToForeground(Simulation& simulation, const Arguments&) {
    simulation.GetApp().SetInBackground(false);
}

void MarkSoundLog(Simulation& simulation, const Arguments& arguments) {
    simulation.MarkSound(arguments.Text(0));
}

void PlayClip(Simulation&, const Arguments& arguments) {
    Audio::PlayAtListener(Assets::Load<AudioClip>(arguments.Text(0)));
}

// Ends the process at once, without destructors or exit handlers, as when the system kills a game.
// The status still tells whether faults were counted.
void Kill(Simulation&, const Arguments&) {
    std::_Exit(Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

void MeasureFromHere(Simulation& simulation, const Arguments&) {
    simulation.report.RestartFrameMeasures();
}

void Dump(Simulation&, const Arguments& arguments) {
    WriteJsonFile(arguments.Text(0), DumpScene());
}

// The commands are added as a side effect of initialising this constant, whose value is not read.
// An entry's text gives the command's name and then its arguments, in the order in which its
// function reads them from index 0.
[[maybe_unused]] const bool hasBasicCommands = AddCommands({
    {"wait SECONDS", WaitSeconds},
    {"background", GoToBackground},
    {"foreground", ComeToForeground},
    {"kill", Kill},
    {"mark NAME", MarkSoundLog, "writes NAME with its second into the sound log"},
    {"play CLIP", PlayClip,
     "plays a clip of content/sounds, as world/pop, once where the listener is, at its own level"},
    {"call PATH Type.Operation [ARG...]", CallOperation},
    {"set PATH Type.field VALUE", SetField},
    {"dump FILE.json", Dump},
    {"measure", MeasureFromHere},
});

} // namespace
} // namespace sim
