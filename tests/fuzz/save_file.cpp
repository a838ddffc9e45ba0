// Starts the game on any bytes as its save file, and uses every screen that reads the file.

#include <cstdlib>

#include "support/player.h"

namespace tessarim {
namespace {

/// A fuzzer cannot forge a digest, so without this no value would ever get past its guard.
void sign_every_value(SaveFile& file, const GuardStrings& guards) {
    Ini& ini = file.plain();
    for (const GuardedEntry& each : entry::all()) {
        if (const auto value = ini.read(each.section, each.key)) {
            ini.write("key", each.key, md5_hex(guards.*each.guard_string + each.key_part + *value));
        }
    }
    for (const DeckSlot slot : DeckSlot::all()) {
        const std::string key = "set_" + std::to_string(slot.value());
        ini.write("key", key, md5_hex(guards.set[slot] + ini.read("settings", key).value_or("")));
    }
}

void use(const std::string& bytes) {
    test::Player player;
    player.options.lang.reset();
    player.save.set_text(bytes);
    if (bytes.starts_with("; signed"))
        player.save.edit([&](SaveFile& file) { sign_every_value(file, player.save.guards()); });
    player.start();
    // Whatever the file held, the game has repaired it, so that the next start finds no damage.
    if (!player.save.read().is_whole()) std::abort();

    for (const ObjectId button :
         {obj_cards, obj_shop, obj_options, obj_challenge, obj_play, obj_random_play}) {
        while (!player.dialog().empty()) player.answer("yes");
        if (player.sees(obj_back_b)) player.click(obj_back_b);
        player.click(player.sees(obj_ok) ? obj_ok : button);
        if (player.sees(obj_save_cards)) player.click(obj_save_cards);
        if (player.sees(obj_shop_title)) player.click(mass_p(CardIndex(0)));
        player.driver().picture();
    }
    if (!player.dialog().empty()) player.answer("yes");
    if (!player.save.read().any_entry_passes() || player.game().wallet.money < 0) std::abort();
}

} // namespace
} // namespace tessarim

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tessarim::use({data, data + size});
    return 0;
}
