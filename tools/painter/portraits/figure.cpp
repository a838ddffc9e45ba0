/*
 * Paints a bust by turning the wardrobe's paths into shapes, stretching them to the character's
 * girth and placing them on the canvas. Solid parts get a dark outline and a band of shade, wire
 * parts a plain stroke, and the features of the face are drawn from paths and points kept here.
 * Nothing is sorted: what covers what follows from the order of the calls in paint_figure.
 */
#include "painter/portraits/figure.h"

#include "painter/drawing/path.h"
#include "painter/palette.h"

namespace tessarim::painter {
namespace {

constexpr Colour blush = rgb(0xd8483c);
constexpr Colour lip_rouge = rgb(0x9c1638);
constexpr Colour skin_shadow = rgb(0x5c2418);

/// Paints in the wardrobe's coordinates.
class Figure {
public:
    // Keeps references to the canvas and the face, so both must outlive the figure.
    Figure(Canvas& canvas, const Face& face, Point origin, double scale)
        : canvas_(canvas), face_(face), origin_(origin), scale_(scale) {}

    void paint_layers(const std::vector<Layer>& layers) {
        for (const auto& [part, colour] : layers) {
            // Wire parts are mirrored just like the default cut; only a whole part is taken as it
            // stands.
            const Shape shape =
                part.cut == wardrobe::Cut::whole ? path(part.path) : symmetric(part.path);
            if (part.cut == wardrobe::Cut::wire) {
                line(shape, colour, 3);
            } else {
                // Unlike fill and line, paint_solid expects a shape that is already placed;
                // placing it twice would scale and shift it again.
                paint_solid(place(shape), colour);
            }
        }
    }

    void paint_features() {
        fill(symmetric("O25 21 9"), faded(blush, 0.2));
        paint_eyes();
        paint_brows();
        paint_nose();
        paint_mouth();
    }

private:
    // Girth must come first, while the centre line is still at x = 0, so that both sides grow
    // evenly. At a girth of 1.16 the head's edge moves from 41 to 47.56 before scaling.
    Shape place(const Shape& shape) const {
        return shape.widened(face_.girth).placed(origin_, scale_);
    }
    void fill(const Shape& shape, Colour colour) { canvas_.fill(place(shape), colour); }
    void line(const Shape& shape, Colour colour, double width) {
        canvas_.line(place(shape), colour, width * scale_);
    }
    Colour shaded_skin(double depth) const { return mix(face_.skin, skin_shadow, depth); }

    /// Lit from the upper left: a shifted copy leaves a band of shade along the lower right.
    void paint_solid(const Shape& shape, Colour colour) {
        // The fills below cover the inner half, which leaves a rim 1.8 units wide.
        canvas_.outline(shape, mix(colour, ink, 0.82), 3.6 * scale_);
        canvas_.within(shape, [&] {
            canvas_.fill(rectangle(shape.bounds()), mix(colour, skin_shadow, 0.12),
                         lit(colour, 0.7));
            canvas_.fill(shape.placed(Point{-5, -2} * scale_), lit(colour, 1.1), lit(colour, 0.92));
        });
    }

    void paint_eyes() {
        const Shape whites = symmetric("M7 2 C11 -7 24 -8 30 1 C24 8 13 8 7 2");
        fill(symmetric("M5 0 C7 -14 28 -14 33 0 C26 11 12 11 5 0"), faded(skin_shadow, 0.2));
        // The clip lets the upper lid cut the iris: above its centre the lid lies near y = -5.25,
        // while the iris reaches up to -6.
        canvas_.within(place(whites), [&] {
            fill(whites, ivory);
            fill(symmetric("O18 0 6"), face_.eyes);
            fill(symmetric("O18 0 3.2"), ink);
            // Not mirrored: both glints sit 2 units left of their pupil, so that the light falls
            // on both eyes from the same side.
            fill(path("O16 -2 1.4 O-20 -2 1.4"), white);
        });
        line(symmetric("M7 2 C11 -7 24 -8 30 1"), ink, 2.4);
        if (face_.rouge > 0) line(symmetric("M24 -3 Q30 1 34 -4"), ink, 2.4);
    }

    void paint_brows() {
        // Y grows downwards. A frown of 6 puts the four points at -9, -15, -17 and -15, so the
        // inner end drops while the outer one rises.
        const Shape brow = Shape(Contour{{7, face_.frown - 15},
                                         {16, face_.frown / 3 - 17},
                                         {25, -17},
                                         {33, -12 - face_.frown / 2}});
        const double weight = face_.rouge > 0 ? 2.6 : 4.6;
        for (const double side : {-1.0, 1.0})
            line(brow.widened(side), lit(face_.brows, 0.85), weight);
    }

    void paint_nose() {
        fill(path("M3 -6 L9 20 L2 24"), shaded_skin(0.25));
        line(symmetric("M0 25 Q4 25 5 23 Q10 23 8 18"), shaded_skin(0.7), 2);
    }

    void paint_mouth() {
        // A smile of 4 lifts the corners from 38 to 34. A negative one pushes them below the
        // middle of the mouth.
        const double corner = 38 - face_.smile;
        const double fullness = 3 + 2 * face_.rouge;
        const Contour lips{{-13, corner},      {-4, 39 - fullness}, {0, 40 - fullness},
                           {4, 39 - fullness}, {13, corner},        {6, 40 + fullness},
                           {-6, 40 + fullness}};
        fill(lips, mix(mix(face_.skin, blush, 0.45), lip_rouge, face_.rouge * 0.8));
        line(Contour{{-14, corner},
                     {-8, 39 - face_.smile / 4},
                     {0, 39.5},
                     {8, 39 - face_.smile / 4},
                     {14, corner}},
             shaded_skin(0.95), 1.8);
    }

    Canvas& canvas_;
    const Face& face_;
    Point origin_;
    double scale_;
};

} // namespace

void paint_figure(Canvas& canvas, const Character& character, Point origin, double scale) {
    const Colour skin = character.face.skin;
    Figure figure(canvas, character.face, origin, scale);
    figure.paint_layers(character.behind);
    figure.paint_layers({{wardrobe::neck, mix(skin, skin_shadow, 0.2)}});
    figure.paint_layers(character.clothes);
    // Painted after the clothes so that the chin overlaps collars and robe; the ears come first so
    // that the head hides their inner edge.
    figure.paint_layers({{wardrobe::ears, skin}, {wardrobe::head, skin}});
    figure.paint_features();
    figure.paint_layers(character.front);
}

} // namespace tessarim::painter
