/*
 * Draws each person of the people table from one shared wardrobe and writes the drawings as SVG
 * files into a portraits folder. A person with the "fighter" part gets a second, wider picture.
 */
#include "base/assets.h"
#include "base/command_line.h"
#include "base/files.h"
#include "wardrobe.h"

using namespace Kestrava;

namespace {

constexpr std::string_view HeadAndCollar = "3 2 94 94";
// Left, top, width and height, as above. Both boxes are centred on x = 50 (3 + 94 / 2 and -22 +
// 144 / 2), so the head stays in the middle.
constexpr std::string_view HeadAndGloves = "-22 0 144 120";

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Assembles the portraits from their parts.", "kestrava-bake-portraits");
    std::string folder;
    program.add_option("folder", folder, "The folder of baked assets")->required();
    return RunProgram(program, argc, argv, [&] {
        CreateFolders(folder + "/portraits");
        const PortraitBake::Wardrobe wardrobe;
        for (const PortraitBake::Person& person : PortraitBake::ParsePeople(ReadAsset("portraits/people.csv"))) {
            const std::string stem = folder + "/portraits/" + person.name;
            WriteFile(stem + ".svg", wardrobe.Draw(person, HeadAndCollar));
            if (person.Has("fighter"))
                WriteFile(stem + "_wide.svg", wardrobe.Draw(person, HeadAndGloves));
        }
        return 0;
    });
}
