/*
 * Gives the text for the values of each paired enumeration, one overload to a type. A name's index
 * stands for the enumerator's value, so a new enumerator needs its name at the same position, or
 * the later names shift onto the wrong values.
 */
#include "presentation/fighter/paired/data/paired_names.h"

namespace Varkos::Fighter {

std::span<const std::string_view> NamesOf(PairedActor) {
    // Static storage keeps the array alive after the return; the span only points at it.
    static constexpr std::string_view Names[]{"Initiator", "Partner"};
    return Names;
}

std::span<const std::string_view> NamesOf(PairedAnchor) {
    static constexpr std::string_view Names[]{"Initiator", "Partner", "Midpoint"};
    return Names;
}

std::span<const std::string_view> NamesOf(PairedInteractionAvailability) {
    static constexpr std::string_view Names[]{"FromFormation", "DuringInteraction", "AutomaticOnly"};
    return Names;
}

std::span<const std::string_view> NamesOf(PairedMoveActors) {
    static constexpr std::string_view Names[]{"None", "Initiator", "Partner", "Both"};
    return Names;
}

std::span<const std::string_view> NamesOf(PairedPhasePuppetMode) {
    static constexpr std::string_view Names[]{"Active", "Kinematic"};
    return Names;
}

std::span<const std::string_view> NamesOf(PairedPhaseType) {
    // Submission, the eighth enumerator with value 7, is the last entry.
    static constexpr std::string_view Names[]{"Finisher", "Takedown", "GroundControl", "GroundStrike",
                                              "Escape",   "StandUp",  "Custom",        "Submission"};
    return Names;
}

std::span<const std::string_view> NamesOf(PairedTerminalExitMode) {
    static constexpr std::string_view Names[]{"PlayExitInteraction", "IncludedInMainInteraction"};
    return Names;
}

} // namespace Varkos::Fighter
