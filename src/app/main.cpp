/*
 * Reads the command line, builds the game inside a window and runs it until the host's loop ends.
 * RunProgram parses first and then calls PlayOrShowWhy, which wraps Play, so an error from
 * building or running the game passes through the message box on its way to the exit status.
 */
#include "app/game_scene.h"
#include "app/screen_size.h"
#include "base/command_line.h"
#include "platform/audio/speakers.h"
#include "platform/host/message_box.h"
#include "platform/host/web_address.h"
#include "platform/host/window_host.h"

using namespace Kestrava;

namespace {

int Play(const std::string& dataPath, std::optional<Engine::PixelSize> size) {
    // Declared before the host and so destroyed after it: the scene built below is handed a
    // reference to it.
    App::Desktop desktop(dataPath.empty() ? App::Desktop::DefaultDataPath() : dataPath, App::Desktop::UserLanguage());
    desktop.openWebAddress = Engine::OpenWebAddress;

    Engine::WindowHost::Settings window{.title = "Kestrava", .framesPerSecond = Core::GameConfig::TargetFrameRate};
    // Without a size the window fits the display and keeps the default from its settings.
    window.fitDisplay = !size;
    window.size = size.value_or(window.size);
    Engine::WindowHost host(window);

    host.GetScene().CreateObject("Speakers").AddComponent<Engine::Speakers>();
    App::BuildGameScene(host.GetScene(), desktop, Random::UnpredictableSeed());
    host.Run();
    return 0;
}

/// The refusal's sentence goes to standard error, as from every program, and into a message box, since a player who
/// started the game from a desktop sees no terminal.
int PlayOrShowWhy(const std::string& dataPath, std::optional<Engine::PixelSize> size) {
    try {
        return Play(dataPath, size);
    } catch (const std::exception& refusal) {
        Engine::ShowMessageBox("Kestrava stopped", refusal.what());
        // Rethrown so that RunProgram still prints the sentence and answers ExitFailure.
        throw;
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("An idle mixed-martial-arts management game.", "kestrava");
    std::string dataPath;
    std::string size;
    program.add_option("--data-dir", dataPath, "Where the save lives (default: $XDG_DATA_HOME/kestrava)")
        ->type_name("DIR");
    program.add_option("--size", size, "The window's size (default: as tall as the display allows)")
        ->type_name("WxH")
        ->check(App::CheckScreenSize);
    return RunProgram(program, argc, argv, [&] { return PlayOrShowWhy(dataPath, App::ParseScreenSize(size)); });
}
