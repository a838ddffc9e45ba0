#pragma once

#include "game/context.h"

namespace tessarim {

/// obj_hd_but: switches all card faces and portraits between the HD and the classic set, and shows
/// the set in force by its own alpha.
class ArtToggle : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override;
    void on_release() override;

private:
    void show(ArtSet art) { alpha = art == ArtSet::hd ? 0.7 : 0.3; }
};

} // namespace tessarim
