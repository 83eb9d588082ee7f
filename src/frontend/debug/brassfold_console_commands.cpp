/*
 * Builds a text field that runs a typed command and shows the answer as a toast. The text goes
 * from the field to Execute, which parses it, and on to LoadLevel, which checks the number and the
 * map before it acts.
 */
#include "frontend/debug/brassfold_console_commands.h"

#include <sstream>

#include "engine/input/input.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "publisher/publisher.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* Usage = "LoadLevel <number>";

}  // namespace

BrassfoldConsoleCommands& BrassfoldConsoleCommands::Build(Object& line) {
    auto& console = line.Add<BrassfoldConsoleCommands>();
    Object& ground = Kit::Panel(line, "Console", {}, Theme::Palette::Ink).Fill();
    const TextStyle style = Theme::Type::Plain(44, Color::White).Aligned(TextAlign::Left);
    auto hint = Kit::Text(ground, "Hint", Usage, style.Colored(Theme::Palette::SoftInk)).Fill({30, 0});
    auto& field = ground.Add<InputField>(*Kit::Text(ground, "Command", "", style).Fill({30, 0}), hint);
    field.editEnded.Subscribe(console, [&field](const std::string& command) {
        // Editing can also end without Enter, and then the text must neither run nor be cleared.
        if (!Input::WasPressed(Key::Enter)) return;
        Publisher::Instance().ShowToast(Execute(command));
        field.SetText("");
    });
    return console;
}

std::string BrassfoldConsoleCommands::Execute(const std::string& command) {
    std::istringstream words(command);
    std::string name;
    int level = 0;
    // Skipping white space and then asking for the end rejects trailing words: "LoadLevel 12 "
    // passes, "LoadLevel 12 x" gets the usage text, and so does a number too large for an int.
    if (words >> name >> level && name == "LoadLevel" && (words >> std::ws).eof()) return LoadLevel(level);
    return fmt::format("Type: {}", Usage);
}

std::string BrassfoldConsoleCommands::LoadLevel(int level) {
    if (level < 1) return "Levels start at 1";
    // Looked up at each command, because the map may not exist when the line is built.
    SagaMapManager* map = SagaMapManager::Instance();
    if (!map) return "Go to the map first";
    map->LoadLevel(level);
    return fmt::format("Loading level {}", level);
}

}  // namespace Gonflo
