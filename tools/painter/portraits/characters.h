#pragma once

#include <string>
#include <vector>

#include "painter/drawing/colour.h"
#include "painter/portraits/wardrobe.h"

namespace tessarim::painter {

struct Layer {
    wardrobe::Part part;
    Colour colour;
};

struct Face {
    Colour skin;
    Colour eyes;
    Colour brows;
    double girth;     ///< the width of the whole figure, 1 for most
    double frown;     ///< how far the inner ends of the brows are drawn down
    double smile;     ///< how far the corners of the mouth are drawn up
    double rouge = 0; ///< from 0 to 1: colour on the lips, and lashes
};

/// What surrounds the figure.
struct Setting {
    Colour wall;
    Colour metal;
    int rays = 0; ///< of the halo; the humble have none
};

struct Character {
    std::string name;
    Setting setting;
    Face face;
    std::vector<Layer> behind;  ///< the neck
    std::vector<Layer> clothes; ///< between the neck and the head
    std::vector<Layer> front;   ///< over the face
};

/// The ladder from its weakest opponent up to Nocterra.
std::vector<Character> opponents();
/// Obrin, who teaches the game and stands for the player.
Character guide();
/// Whoever is at the other end of an online match.
Character stranger();

} // namespace tessarim::painter
