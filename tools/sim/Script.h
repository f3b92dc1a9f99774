#pragma once

#include "engine/scene/Node.h"
#include "sim/Simulation.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

/// The words that follow a command's name. Every getter throws for one that does not fit.
class Arguments {
public:
    /// Splits at spaces, but not inside brackets, braces or double quotes.
    static Arguments Split(std::string_view line);

    std::size_t Count() const { return _words.size(); }

    /// Without the quotes around it.
    std::string Text(std::size_t index) const;
    float Number(std::size_t index) const;
    int Integer(std::size_t index) const;

    /// Read as YAML.
    engine::Value AsValue(std::size_t index) const;

    /// The node at a path such as "World/Sawmill" or "$Sawmill/Cargo".
    engine::Ref<engine::Node> NodeAt(std::size_t index) const;

    /// Removes the first word, and returns it.
    std::string Shift();

private:
    std::vector<std::string> _words;
};

/// A command of the script language. It fails by throwing.
struct Command {
    /// Its name and a word for each argument. A last word in square brackets stands for any number.
    std::string_view usage;
    std::function<void(Simulation&, const Arguments&)> run;
    /// What the help says under the usage, when the usage alone does not tell; "\n" breaks it.
    std::string_view note = {};
};

/// Adds commands to the language. Returns true, so that it can initialise a static.
bool AddCommands(std::vector<Command> commands);

/// Commands, one a line. Empty lines, and those that start with "#", are skipped.
class Script {
public:
    /// Throws, naming the line, for an unknown command or the wrong number of arguments.
    explicit Script(std::string_view text);

    /// Throws, naming the line, at the first command that fails.
    void Run(Simulation& simulation) const;

    /// The usage of every command, a line each, and its note below it.
    static std::string Help();

private:
    struct Line {
        int number = 0;
        const Command* command = nullptr;
        Arguments arguments;
    };

    std::vector<Line> _lines;
};

} // namespace sim
