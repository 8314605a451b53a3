/*
 * Reads the fighter's sculpt, builds its skinned model and writes that as one file into the given
 * folder of baked assets.
 */
#include "asset_bake/fighter_mesh/model_builder.h"
#include "base/assets.h"
#include "base/command_line.h"
#include "base/files.h"

int main(int argc, char** argv) {
    using namespace Kestrava;
    CLI::App program("Meshes the fighter's sculpt.", "kestrava-bake-fighter_mesh");
    std::string bakedFolder;
    program.add_option("folder", bakedFolder, "The folder of baked assets")->required();
    return RunProgram(program, argc, argv, [&] {
        const Bake::Sculpt sculpt = Bake::Sculpt::Parse(ReadAsset("fighter/sculpt.json"));
        CreateFolders(bakedFolder + "/fighter");
        // The model is complete before the write is called, so an error while meshing leaves an
        // existing file as it was.
        WriteFile(bakedFolder + "/fighter/fighter.model", Bake::BuildModel(sculpt).ToBytes());
        return 0;
    });
}
