/*
 * Renders the sounds of each recipe book and writes them as WAV files into one folder. The file
 * name comes from the sound alone, so names have to differ across books as well as within one.
 */
#include "base/assets.h"
#include "base/command_line.h"
#include "base/files.h"
#include "recipe_book.h"
#include "wav_file.h"

using namespace Kestrava;

int main(int argc, char** argv) {
    CLI::App program("Synthesises the game's sounds from their recipes.", "kestrava-bake-sounds");
    std::string folder;
    program.add_option("folder", folder, "The folder of baked assets")->required();
    return RunProgram(program, argc, argv, [&] {
        CreateFolders(folder + "/sounds");
        for (const std::string& book : ListAssets("sounds", ".xml"))
            for (const SoundBake::Sound& sound : SoundBake::ReadRecipeBook(book))
                WriteFile(folder + "/sounds/" + sound.name + ".wav", SoundBake::EncodeWav(sound.Render()));
        return 0;
    });
}
