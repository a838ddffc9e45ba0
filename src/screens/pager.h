#pragma once

#include "game/widgets.h"

namespace tessarim {

/// Turns a screen's pages: two arrows, and a bar on which a press jumps to a page.
class Pager : public GameObject {
public:
    struct Layout {
        int pages;
        /// The bar's width for each page; it is centred on the screen.
        double pitch;
        double bar_y;
        /// Of the left arrow; the right one mirrors it.
        Point arrow_place;
        /// The instance that marks the page on the bar, where the screen's own paging moves one.
        /// It is put back on the first page before every turn.
        std::optional<ObjectId> indicator{};
    };

    /// Pages count from 0. `show_page` runs at once for the first page shown, then at every turn.
    Pager(Context& game, Layout layout, int page, std::function<void(int)> show_page);

    Rect bounds() const override;
    void on_create() override;
    void on_press() override;
    void on_draw(Canvas& canvas) const override;

private:
    void turn_to(int page);
    void show();
    Button& arrow(ObjectId object) const { return static_cast<Button&>(*world().first(object)); }
    Sprite marker() const;

    Layout layout_;
    int page_;
    std::function<void(int)> show_page_;
};

} // namespace tessarim
