/*
 * Damages one asset at a time in a private copy of the game, starts that copy and expects it to
 * end with status 1 and a log line naming the file and the place. The table Damages supplies the
 * cases, and a single parameterized test runs them. Every pattern has to match the asset as it is
 * now, so editing an asset can mean editing its row here.
 */
#include "playtest/install_copy.h"

#include <gmock/gmock.h>

#include <regex>

namespace Kestrava::Playtest {
namespace {

using testing::HasSubstr;

/// One asset damaged in one way: the first match of `pattern` in its text becomes `replacement`, and the start must
/// stop with a line that says `refusal`.
struct Damage {
    const char* asset;
    // An ECMAScript regular expression, so brackets and braces meant literally are escaped, and
    // [\s\S] is used where a match must cross line breaks.
    const char* pattern;
    // A format text for regex_replace, in which $1 stands for the first group. Truncated relies on
    // that to keep its 200 characters.
    const char* replacement;
    // Looked for anywhere in the log, so a row may give only the beginning of a message where the
    // rest comes from a library.
    const char* refusal;
};

/// Cuts a text after its first 200 characters.
constexpr const char* Truncated = R"(^([\s\S]{200})[\s\S]*$)";

// Only the first match is changed, which is why the expected places name entry 0. The two large
// numbers test different readers: 1e30 is a valid number and fails the range check, while 1e400
// overflows a double and is refused by the JSON parser itself. The csv row that replaces
// everything from the first line break on leaves just the header.
const Damage Damages[] = {
    {"fighter/strikes.json", R"("push": 3.1)", R"("push": 1e30)",
     "fighter/strikes.json/attacks/0/push: a number from -1e6 to 1e6 is expected."},
    {"fighter/strikes.json", R"("effect": "punch")", R"("effect": "nudge")",
     "fighter/strikes.json/attacks/0/effect: There is no impact effect 'nudge'."},
    {"fighter/strikes.json", R"("push": 3.1)", R"("push": 1e400)", "fighter/strikes.json: [json.exception"},
    {"fighter/defenses.json", R"("blendIn": 0.06)", R"("blendIn": "fast")",
     "fighter/defenses.json/defaults/blendIn: a number from -1e6 to 1e6 is expected."},
    {"fighter/impacts.json", R"("particles": "hit")", R"("particles": "spray")",
     "fighter/impacts.json/effects/0/particles: The asset 'particles/spray.json' is missing."},
    {"fighter/impacts.json", R"("particles": "hit")", R"("particles": [])",
     "fighter/impacts.json/effects/0/particles: a text is expected."},
    {"fighter/ragdoll.json", R"("mass": 12)", R"("mass": -7)",
     "fighter/ragdoll.json/muscles/0/mass: a number above 0 is expected."},
    {"fighter/ragdoll.json", R"("LeftToes")", R"("LeftToe")",
     "fighter/ragdoll.json/looseBones/0: 'LeftToe' is not known."},
    {"fighter/interactions.json", R"("push": 4)", R"("push": [4])", "fighter/interactions.json/interactions/0/"},
    {"fighter/sculpt.json", R"("rest":\[0,0.96,0\])", R"("rest":[0,1e30,0])",
     "fighter/sculpt.json: the rest place of Hips is not within 100 metres."},
    {"fighter/sculpt.json", Truncated, "$1", "fighter/sculpt.json: the rig cannot be read"},
    {"fighter/durations.csv", "Hit,2.24", "Hit,1e30", "fighter/durations.csv:2: 'ClinchKneeStrike,Hit,1e30'"},
    {"fighter/durations.csv", R"(\n[\s\S]*$)", "\n", "fighter/durations.csv: the table holds no duration."},
    {"fighter/fighter.animator", "parameter float AttackSpeed 1", "parameter floating AttackSpeed 1",
     "fighter/fighter.animator:"},
    {"fighter/fighter.animator", R"(^[\s\S]*$)", "layer base whole\n  state Idle empty\n",
     "fighter/fighter.animator: there is no parameter"},
    {"data/legal_links.json", R"("privacyPolicyUrl": "")", R"("privacyPolicyUrl": [])",
     "data/legal_links.json/privacyPolicyUrl: a text is expected."},
    {"data/legal_links.json", R"(\}\s*$)", "", "data/legal_links.json: [json.exception.parse_error"},
    {"ui/icons/gem.svg", R"(viewBox="0 0 48 48")", R"(viewBox="0 0 -48 48")",
     "ui/icons/gem.svg: an SVG picture needs a viewBox whose width and height are from 0 to 100000"},
    {"ui/icons/gem.svg", R"(viewBox="0 0 48 48")", "", "ui/icons/gem.svg: an SVG picture needs a viewBox of four"},
    {"particles/hit.json", R"("lifetime": 0.14)", R"("lifetime": [])", "particles/hit.json:2:"},
};

class DamagedAsset : public testing::TestWithParam<Damage> {};

// GoogleTest finds this by the argument's namespace, so it must stay beside Damage. Without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.asset << " with " << damage.replacement;
}

} // namespace

TEST_P(DamagedAsset, StopsTheStartNamingTheFileAndThePlace) {
    const Damage& damage = GetParam();
    // A copy for each case, so that damage never adds up.
    const InstallCopy install;
    const std::string original = install.Original(damage.asset);
    const std::string damaged = std::regex_replace(original, std::regex(damage.pattern), damage.replacement,
                                                   std::regex_constants::format_first_only);
    // A pattern that no longer matches would leave the asset whole and the refusal below would be
    // missing for the wrong reason. Comparing inside ASSERT_TRUE also keeps both full texts out of
    // the failure message.
    ASSERT_TRUE(damaged != original) << "nothing in " << damage.asset << " matches " << damage.pattern;
    install.Replace(damage.asset, damaged);

    const InstallCopy::Run run = install.Play("wait 3\n tap daily-close\n fights 1\n");
    EXPECT_EQ(run.status, 1) << run.log;
    // Status 1 also follows a problem that is merely logged, so it is this text that ties the
    // result to the damage made.
    EXPECT_THAT(run.log, HasSubstr(damage.refusal));
}

INSTANTIATE_TEST_SUITE_P(Readers, DamagedAsset, testing::ValuesIn(Damages));

} // namespace Kestrava::Playtest
