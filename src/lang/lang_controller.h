#pragma once

#include "game/context.h"

namespace tessarim {

/// Loads the strings, and draws the labels of whatever buttons and titles the room has.
class LangController : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override;
    void on_draw(Canvas& canvas) const override;

private:
    void draw_menu_lines(Canvas& canvas) const;
    void draw_labels(Canvas& canvas) const;
};

} // namespace tessarim
