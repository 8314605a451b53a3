/*
 * Ties the command line to a ShowOptions and later shows an act by it. Parsing writes straight
 * into the struct, so the struct must outlive the parse. An empty sheet path then chooses the
 * window, and any other path the contact sheet.
 */
#include "fighter_lab/show/show.h"

#include "fighter_lab/show/contact_sheet.h"
#include "fighter_lab/show/lab_window.h"

#include <CLI/CLI.hpp>

namespace Kestrava::Lab {

void AddShowOptions(CLI::App& command, ShowOptions& options) {
    // Takes the field by reference, since the parser fills it in only later.
    const auto add = [&](const char* name, auto& value, const char* description, double least, double most) {
        command.add_option(name, value, description)->check(CLI::Range(least, most));
    };
    command.add_option("--sheet", options.sheet, "Write a contact sheet to this PNG file instead of opening a window");
    add("--frames", options.frames, "Pictures on the sheet", 1, 120);
    add("--columns", options.columns, "Pictures in a row", 1, 120);
    add("--width", options.width, "Width of a picture in pixels", 64, 2048);
    add("--from", options.from, "Second at which the sheet begins", 0, 600);
    // The default, the largest double, lies outside this range; only a value that is given is
    // checked.
    add("--to", options.to, "Second at which the sheet ends", 0, 600);
    add("--yaw", options.yaw, "Degrees to walk the camera around the fighters", -360, 360);
    add("--zoom", options.zoom, "Magnification", 0.25, 16);
    add("--height", options.height, "Height in metres that the camera looks at", 0, 3);
}

void Show(const ShowOptions& options, const Staging& staging) {
    if (options.sheet.empty())
        RepeatInWindow(options, staging);
    else
        MakeContactSheet(options, staging).SavePng(options.sheet);
}

} // namespace Kestrava::Lab
