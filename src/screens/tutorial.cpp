/*
 * Shows a tutorial one page at a time, with text on the left and a picture on the right. A pager
 * picks the page; that choice joins and wraps the page's text once, and each draw reuses the
 * result. Pages hold line numbers rather than text, so the words come from the current language
 * table.
 */
#include "lang/strings.h"
#include "screens/pager.h"
#include "screens/screens.h"
#include "screens/tutorial_pictures.h"

namespace tessarim {
namespace {

constexpr Rect panel{96, 96, 1088, 520};
constexpr Rect text_area{132, 124, 490, 470};
constexpr Rect picture_area{640, 124, 520, 464};
constexpr Point heading_place{screen_middle, 28};
constexpr double paragraph_gap = 14;

/// Lines of the tutorial, counted from 1.
struct Paragraph {
    int first;
    int last;
};

struct Page {
    /// The line with the chapter's heading.
    std::optional<int> heading;
    std::vector<Paragraph> paragraphs;
    void (*draw_picture)(Canvas&, const Context&, Rect);
};

std::vector<Page> tutorial_pages() {
    return {
        {std::nullopt, {{1, 2}}, draw_guide},
        {3, {{4, 5}, {6, 6}, {7, 7}}, draw_compass},
        {3, {{8, 9}, {10, 11}, {12, 13}}, draw_capture_example},
        {14, {{15, 15}, {16, 17}, {18, 19}}, draw_same_example},
        {20, {{21, 22}, {23, 24}}, draw_plus_example},
        {25, {{26, 26}, {27, 27}}, draw_elements},
        {28, {{29, 29}}, draw_spoils},
    };
}

class TutorialController : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override {
        depth = depth_of::panels;
        const Pager::Layout layout{static_cast<int>(pages_.size()), 67, 660, {14, 308}};
        // Until show has run, page_ is null and on_draw cannot work, so the pager has to report a
        // page before the first draw.
        game().spawn<Pager>(obj_page_bar, {}, layout, 0, [this](int page) { show(pages_[page]); });
    }

    void on_draw(Canvas& canvas) const override {
        canvas.text(words().tutorial_title, heading_place, {fonts().large, Align::centre});
        draw_panel(canvas, sprites(), panel);
        page_->draw_picture(canvas, game(), picture_area);

        // Centres the block on the middle of text_area, y 359; a block 200 high starts at 259.
        Point place{text_area.x, text_area.centre().y - text_height() / 2};
        if (page_->heading) {
            place.y = canvas
                          .text(line(*page_->heading), place,
                                {fonts().large, Align::left, text_area.w, color::gold})
                          .bottom() +
                      paragraph_gap;
        }
        for (const auto& lines : paragraphs_)
            place.y = canvas.lines(lines, place, {fonts().body}) + paragraph_gap;
    }

private:
    const Text& line(int number) const { return words().tutorial_m[number - 1]; }

    void show(const Page& page) {
        // Japanese puts no spaces between words or sentences, so joined lines need no separator
        // there.
        const char* between_lines = game().settings.lang == "ja" ? "" : " ";
        page_ = &page;
        paragraphs_.clear();
        for (const auto& [first, last] : page.paragraphs) {
            std::string text = line(first);
            // {4, 5} joins two lines into one paragraph; {6, 6} skips this loop.
            for (int number = first + 1; number <= last; ++number)
                text += between_lines + line(number);
            paragraphs_.push_back(wrap_text(runtime().graphics, text, fonts().body, text_area.w));
        }
    }

    double text_height() const {
        // Each paragraph below adds a gap in front of itself. Without a heading the first has
        // nothing to be parted from, so starting at minus one gap cancels it.
        double height = page_->heading ? fonts().large.line_height : -paragraph_gap;
        for (const auto& lines : paragraphs_)
            height += paragraph_gap + static_cast<double>(lines.size()) * fonts().body.line_height;
        return height;
    }

    // page_ points into this vector; being const, it never moves its elements.
    const std::vector<Page> pages_ = tutorial_pages();
    const Page* page_ = nullptr;
    std::vector<std::vector<std::string>> paragraphs_;
};

} // namespace

void furnish_tutorial(Context& game) {
    add_background(game, game.sprites.background_hall);
    game.spawn<TutorialController>(tutorial_controller, {});
    add_back_button(game);
}

} // namespace tessarim
