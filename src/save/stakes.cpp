#include "save/stakes.h"

#include <algorithm>
#include <sstream>

#include "save/collection.h"

namespace tessarim {
namespace {

constexpr const char* section = "match";
/// In the order of Stake::Mode.
constexpr std::array<std::string_view, 3> mode_names{"level", "random", "online"};

/// Both entries are two words: "stake = level c12", "claim = 1 <receipt>".
std::istringstream words_of(const SaveFile& file, const char* key) {
    return std::istringstream(file.plain().read(section, key).value_or(""));
}

} // namespace

void write_stake(SaveFile& file, Stake stake) {
    const std::string mode(mode_names[static_cast<std::size_t>(stake.mode)]);
    file.plain().write(section, "stake", mode + ' ' + card_key(stake.card));
}

std::optional<Stake> read_stake(const SaveFile& file) {
    std::string mode;
    std::string key;
    words_of(file, "stake") >> mode >> key;
    const auto name = std::ranges::find(mode_names, mode);
    const auto card = card_of_key(key);
    if (name == mode_names.end() || !card) return std::nullopt;
    return Stake{static_cast<Stake::Mode>(name - mode_names.begin()), *card};
}

void clear_stake(SaveFile& file) {
    file.plain().write(section, "stake", "");
}

std::optional<Stake> collect_stake(SaveFile& file) {
    const std::optional<Stake> stake = read_stake(file);
    if (!stake) return std::nullopt;
    if (stake->mode == Stake::Mode::random) {
        take_from_collection(file, stake->card);
    } else {
        take_from_deck(file, stake->card);
    }
    clear_stake(file);
    return stake;
}

void write_claim(SaveFile& file, const std::optional<Claim>& claim) {
    file.plain().write(section, "claim",
                       claim ? std::to_string(claim->hc) + ' ' + claim->receipt : "");
}

std::optional<Claim> read_claim(const SaveFile& file) {
    Claim claim{};
    if (words_of(file, "claim") >> claim.hc >> claim.receipt) return claim;
    return std::nullopt;
}

} // namespace tessarim
