#include "screens/art_toggle.h"

#include "save/options.h"
#include "save/save_store.h"

namespace tessarim {

void ArtToggle::on_create() {
    const Settings& settings = game().settings;
    const bool is_second = world().all(obj_hd_but).size() > 1;
    if (is_second || (settings.on_android && settings.developer_stat != "dev")) return destroy();

    constexpr double in_front_of_everything = -9'999'999'999'999;
    sprite = sprites().hd;
    depth = in_front_of_everything;
    show(art_setting(game().save.open()));
}

void ArtToggle::on_release() {
    // The toggle always follows the save file, so a switch that cannot be stored is not made.
    ArtSet art{};
    if (!edit_save(game(), [&](SaveFile& file) { art = flip_art_setting(file); })) return;
    show(art);
    switch_art(runtime().sprites, game().sprites, art);
}

} // namespace tessarim
