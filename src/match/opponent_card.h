#pragma once

#include "game/context.h"

namespace tessarim {

/// A red card: obj_c_c1 to obj_c_c140 are all of this class. It takes no input.
class OpponentCard : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override;
    void on_step() override;

private:
    CardNumber number() const { return CardNumber(object().member); }
    void follow_strip();
};

} // namespace tessarim
