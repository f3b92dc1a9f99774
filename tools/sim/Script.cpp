/*
 * Reads a script into commands and runs them in order. AddCommands fills a shared table; the
 * Script constructor looks up every line there and checks its argument count, so a misspelt
 * command fails before any has run. What an argument means is checked only in Run, when the
 * command asks for it.
 */
#include "sim/Script.h"

#include "engine/base/Text.h"
#include "engine/base/Yaml.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <map>

namespace sim {

using namespace engine;

namespace {

std::map<std::string, Command, std::less<>>& KnownCommands() {
    // Made at first use, so AddCommands can be called from static initialisers in whatever order
    // they run.
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}

bool FitsUsage(std::string_view usage, const Arguments& arguments) {
    // Leaves out the command's own name: "press X Y" needs exactly 2 arguments. A closing bracket
    // makes the last word optional and repeatable, so "name A [B]" would take 1 or more.
    const std::size_t named = Arguments::Split(usage).Count() - 1;
    return usage.ends_with(']') ? arguments.Count() + 1 >= named : arguments.Count() == named;
}

std::runtime_error LineError(int number, std::string_view what) {
    return std::runtime_error(fmt::format("script line {}: {}", number, what));
}

} // namespace

Arguments Arguments::Split(std::string_view line) {
    Arguments arguments;
    std::string word;
    int depth = 0;
    bool isQuoted = false;

    for (const char letter : line) {
        // Quotes and brackets stay in the word, for AsValue to read as YAML. An unclosed one takes
        // the rest of the line into the same word.
        if (letter == '"') {
            isQuoted = !isQuoted;
        } else if (!isQuoted && (letter == '[' || letter == '{')) {
            ++depth;
        } else if (!isQuoted && (letter == ']' || letter == '}')) {
            --depth;
        }

        const bool isBlank = letter == ' ' || letter == '\t';
        if (!isBlank || isQuoted || depth > 0) {
            word += letter;
        } else if (!word.empty()) {
            // The exchange empties the word, so several blanks in a row add no empty words.
            arguments._words.push_back(std::exchange(word, {}));
        }
    }

    if (!word.empty()) {
        arguments._words.push_back(word);
    }
    return arguments;
}

std::string Arguments::Text(std::size_t index) const {
    return text::Replace(_words.at(index), "\"", "");
}

float Arguments::Number(std::size_t index) const {
    return AsValue(index).AsFloat();
}

int Arguments::Integer(std::size_t index) const {
    return AsValue(index).AsInt();
}

Value Arguments::AsValue(std::size_t index) const {
    return ParseYaml(_words.at(index), "");
}

Ref<Node> Arguments::NodeAt(std::size_t index) const {
    const Ref<Node> node = Scenes::FindNode(Text(index));
    if (!node) {
        throw std::runtime_error(fmt::format("there is no node at {}", Text(index)));
    }
    return node;
}

std::string Arguments::Shift() {
    std::string first = Text(0);
    _words.erase(_words.begin());
    return first;
}

bool AddCommands(std::vector<Command> commands) {
    for (Command& command : commands) {
        // The name views the characters of the usage, not the command, so it outlives the move. A
        // usage without a space is taken whole, and emplace keeps the earlier command if a name is
        // already taken.
        const std::string_view name = command.usage.substr(0, command.usage.find(' '));
        KnownCommands().emplace(name, std::move(command));
    }
    return true;
}

Script::Script(std::string_view text) {
    int number = 0;
    for (const std::string& rawLine : text::Split(text, '\n')) {
        // Skipped lines count too, so errors give the line's place in the text.
        ++number;
        const std::string_view line = text::Trim(rawLine);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }

        Arguments arguments = Arguments::Split(line);
        // Taking the name off makes the first argument index 0.
        const std::string name = arguments.Shift();
        const auto known = KnownCommands().find(name);
        if (known == KnownCommands().end()) {
            throw LineError(number, fmt::format("unknown command '{}'", name));
        }
        if (!FitsUsage(known->second.usage, arguments)) {
            throw LineError(number, fmt::format("usage: {}", known->second.usage));
        }
        // Map elements keep their address when others are added, so the pointer stays good.
        _lines.push_back({number, &known->second, std::move(arguments)});
    }
}

void Script::Run(Simulation& simulation) const {
    for (const Line& line : _lines) {
        try {
            line.command->run(simulation, line.arguments);
        } catch (const std::exception& error) {
            throw LineError(line.number, error.what());
        }
    }
}

std::string Script::Help() {
    std::string help = "Script commands:";
    for (const auto& [name, command] : KnownCommands()) {
        help += fmt::format("\n  {}", command.usage);
        if (!command.note.empty()) {
            help += "\n      " + text::Replace(command.note, "\n", "\n      ");
        }
    }
    return help;
}

} // namespace sim
