/*
 * Keeps the current page and reports each change of it through a callback. Both arrows and the bar
 * go through turn_to, which drops requests that change nothing or leave the range; show then
 * updates the arrows and calls the screen. Creation ends with the same show, so whatever the
 * callback touches must exist before the pager is spawned.
 */
#include "screens/pager.h"

namespace tessarim {
namespace {

constexpr double bar_height = 20;
constexpr double arrow_width = 72;
/// Bars with a smaller pitch have narrow tiles.
constexpr double wide_pitch = 67;

} // namespace

Pager::Pager(Context& game, Layout layout, int page, std::function<void(int)> show_page)
    : GameObject(game), layout_(layout), page_(page), show_page_(std::move(show_page)) {}

Rect Pager::bounds() const {
    return Rect::at(position, {layout_.pages * layout_.pitch, bar_height});
}

void Pager::on_create() {
    // Twelve pages at a pitch of 67 make a bar 804 wide, which starts 402 left of the middle.
    position = {screen_middle - layout_.pages * layout_.pitch / 2, layout_.bar_y};
    depth = depth_of::ornaments;

    const Point left = layout_.arrow_place;
    // With the left arrow at x 16, the right one ends 16 before the right edge.
    const Point right{logical_screen.w - left.x - arrow_width, left.y};
    game().spawn<Button>(obj_page_left, left, sprites().page_left, [this] { turn_to(page_ - 1); });
    game().spawn<Button>(obj_page_right, right, sprites().page_right,
                         [this] { turn_to(page_ + 1); });
    // Has to exist before show, which looks it up and moves it.
    if (layout_.indicator) game().spawn<Ornament>(*layout_.indicator, position, marker());
    show();
}

void Pager::on_press() {
    // A press 150 from the bar's left end at pitch 67 gives page 2. One exactly on the right end
    // gives the page count, which turn_to rejects.
    turn_to(static_cast<int>((pointer().x - position.x) / layout_.pitch));
}

void Pager::turn_to(int page) {
    if (page == page_ || page < 0 || page >= layout_.pages) return;
    page_ = page;
    show();
}

void Pager::show() {
    arrow(obj_page_left).set_dimmed(page_ == 0);
    arrow(obj_page_right).set_dimmed(page_ == layout_.pages - 1);
    // Comes before the callback, which moves the indicator on from the first page's place.
    if (layout_.indicator) world().first(*layout_.indicator)->position = position;
    show_page_(page_);
}

Sprite Pager::marker() const {
    return layout_.pitch < wide_pitch ? sprites().page_marker_narrow : sprites().page_marker;
}

void Pager::on_draw(Canvas& canvas) const {
    const Sprite tile =
        layout_.pitch < wide_pitch ? sprites().page_tile_narrow : sprites().page_tile;
    for (int page = 0; page < layout_.pages; ++page) {
        // With an indicator the separate object marks the page, so the bar draws plain tiles
        // throughout.
        const bool is_marked = page == page_ && !layout_.indicator;
        canvas.sprite(is_marked ? marker() : tile, position + Point{page * layout_.pitch, 0});
    }
}

} // namespace tessarim
