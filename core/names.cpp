/*
 * Turns a `Name` into its text and its family by using the enum value as an index into one
 * constant table. Both lookups trust the position alone, so a new kind needs its row at the same
 * place as its enumerator.
 */
#include "core/names.h"

#include <array>

namespace pellmire {
namespace {

struct Tags {
  std::string_view name;
  // Left empty for a kind without a family, so `typeOf` gives an empty view for `cloud`.
  std::string_view type;
};

/// In the order of `Name`.
constexpr auto tags = std::to_array<Tags>({
    {""},
    {"cloud"},
    {"mount"},
    {"wall"},
    {"ground"},
    {"platform"},
    {"bridge"},
    {"Faster"},
    {"GravityChanger"},
    {"exit"},
    {"ucaz"},
    {"left"},
    {"right"},
    {"leftUp"},
    {"rightUp"},
    {"leftUpBoxer"},
    {"rightUpBoxer"},
    {"snowmanShape"},
    {"btnWeapon"},
    {"buy"},
    {"buyOFF"},
    {"panel"},
    {"arrowHelp"},
    {"rays"},
    {"crush"},
    {"monster", "monster"},
    {"wm", "weapon"},
    {"bubble", "weapon"},
    {"snowman", "weapon"},
    {"present", "weapon"},
    {"anvil", "weapon"},
    {"punch", "weapon"},
    {"number", "effect"},
    {"star", "effect"},
    {"KusokMosta", "effect"},
    {"kakashka", "effect"},
    {"parachute", "effect"},
    {"boom", "effect"},
    {"stars", "effect"},
    {"splash", "effect"},
    {"kapec", "effect"},
    {"paper", "effect"},
    {"spawn", "effect"},
    {"explode", "effect"},
    {"ICEexplode", "effect"},
    {"ice", "effect"},
    {"kakashkaRunner", "effect"},
    {"vihod", "object"},
    {"vihodOFF", "object"},
    {"piki", "object"},
    {"koluchka", "object"},
    {"cannon", "object"},
    {"BadBird", "object"},
    {"coin", "object"},
    {"Star", "object"},
    {"SensorScale", "sensor"},
    {"SensorLetit", "sensor"},
    {"IcoKaka", "ico"},
});
// Catches a missing or extra row as long as `IcoKaka` stays the last enumerator. Two swapped rows
// still pass, and each would then print as the other.
static_assert(tags.size() == static_cast<std::size_t>(Name::IcoKaka) + 1);

}  // namespace

std::string_view toText(Name name) { return tags[static_cast<std::size_t>(name)].name; }

std::string_view typeOf(Name name) { return tags[static_cast<std::size_t>(name)].type; }

}  // namespace pellmire
