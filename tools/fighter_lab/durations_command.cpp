/*
 * Prints the measured durations as CSV, and exits with 1 when any problem was logged.
 */
#include "base/log.h"
#include "fighter_lab/commands.h"
#include "fighter_lab/duration_survey.h"

namespace Kestrava::Lab {

Action DefineDurationsCommand(CLI::App&) {
    return [] {
        fmt::print("{}", MeasureDurations().ToCsv());
        return Log::ProblemCount() == 0 ? 0 : 1;
    };
}

} // namespace Kestrava::Lab
