/*
 * Declares a dialog view that keeps nothing about the dialog it shows: entry_area lays the dialog
 * out afresh at each call, so no stored rectangle can fall behind a changed dialog.
 */
#pragma once

#include "game/context.h"

namespace tessarim {

/// Shows a dialog as a panel in the middle of the dimmed screen.
class DialogBox : public DialogView {
public:
    explicit DialogBox(const Context& game) : game_(game) {}

    void draw(const Dialog& dialog, Canvas& canvas) const override;
    std::optional<bool> answer_at(const Dialog& dialog, Point point) const override;
    Rect entry_area(const Dialog& dialog) const override { return lay_out(dialog).entry; }

private:
    struct Choice {
        bool answer;
        // Points at text owned elsewhere, which must outlive this Choice.
        const std::string* caption;
        Rect bounds;
    };
    struct Layout {
        Rect panel;
        std::vector<std::string> lines;
        Rect entry;
        std::vector<Choice> choices;
    };

    Layout lay_out(const Dialog& dialog) const;
    std::vector<Choice> choices_of(const Dialog& dialog, double y) const;
    void draw_entry(const Dialog& dialog, Rect area, Canvas& canvas) const;

    // Held by reference, so the context must outlive the box.
    const Context& game_;
};

} // namespace tessarim
