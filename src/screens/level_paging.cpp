/*
 * Treats the level select as a strip of pages that slides under a fixed screen. One helper visits
 * the six objects of each rival's page, and sliding, hiding and showing are built on it. They
 * share the page number in game.pages.xcount, which has to be set before sliding or hiding.
 */
#include "screens/level_paging.h"

namespace tessarim {
namespace {

// Listed in the order of the rivals, because the table is indexed by rival.
constexpr Table<Rival, std::string_view> portrait_objects{
    {"obj_grunn", "obj_baldo", "obj_temric", "obj_mirelda", "obj_tavira", "obj_tolmey",
     "obj_dornet", "obj_merrow", "obj_ismara", "obj_varrek", "obj_brannoc", "obj_azrakel"}};

void for_each_page_object(auto visit) {
    for (const Rival rival : Rival::all()) {
        for (const ObjectId object : objects_of_page(rival)) visit(rival.offset(), object);
    }
}

} // namespace

std::array<ObjectId, levels_per_rival + 1> objects_of_page(Rival rival) {
    const int n = rival.value();
    return {{{"obj_level_i_", n},
             {"obj_level_ii_", n},
             {"obj_level_iii_", n},
             {"obj_level_iv_", n},
             {"obj_level_v_", n},
             {portrait_objects[rival]}}};
}

void move_screen_to_level(Context& game) {
    const int xcount = game.pages.xcount;
    // The marker moves right while the pages move left: for page 2 it goes 134 to the right and
    // each page two page widths to the left.
    game.world().first(obj_progress_line_2)->position.x += level_indicator_pitch * xcount;
    for_each_page_object([&](int, ObjectId object) {
        game.world().first(object)->position.x -= level_page_width * xcount;
    });
}

void hide_levels(Context& game) {
    for_each_page_object([&](int page, ObjectId object) {
        // Activating as well as deactivating makes the result independent of which page was active
        // before.
        page == game.pages.xcount ? game.world().activate(object) : game.world().deactivate(object);
    });
}

void show_levels(Context& game) {
    for_each_page_object([&](int, ObjectId object) { game.world().activate(object); });
}

} // namespace tessarim
