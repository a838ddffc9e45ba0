/*
 * Holds the outlines of body, clothes, hair and headgear as short path strings, which the figure
 * painter turns into shapes. M, L, Q and C move, draw lines and draw curves as in SVG paths, while
 * O takes a centre and a radius and makes a circle. X grows to the right and y downwards. Most
 * parts give only their right half, and those that share an edge or a centre repeat the same
 * numbers, so they must be changed together.
 */
#include <string_view>

// The parts from which the characters are put together. The origin lies between the eyes; the
// skull reaches up to -54, the chin down to 58 and the bust to 200.
namespace tessarim::painter::wardrobe {

enum class Cut {
    mirrored, ///< the path is the right half
    whole,
    wire, ///< the right half of a line, not of an area
};

// The view doesn't own its text. The parts below point to string literals, which last as long as
// the program; a path built at run time would have to be kept alive elsewhere.
struct Part {
    std::string_view path;
    Cut cut = Cut::mirrored;
};

// The body.
constexpr Part head{"M0 -54 C26 -54 41 -38 41 -8 C41 14 38 30 28 43 C20 53 10 58 0 58"};
// Starts at x = 39, inside the head's edge at 41, so that no gap shows between them.
constexpr Part ears{"M39 -6 C51 -14 51 10 38 20"};
constexpr Part pointed_ears{"M40 -6 L72 -30 C66 -2 54 14 39 20"};
// Starts at 30, well above the chin at 58, so that the head covers its upper end.
constexpr Part neck{"M0 30 L19 30 L21 70 L34 84 L0 116"};

// Clothes.
constexpr Part robe{"M0 96 C12 94 22 84 24 68 C42 82 78 84 92 108 C100 124 104 160 106 200 L0 200"};
// The first curve is the robe's neckline, number for number, so the two meet without a gap.
constexpr Part collar{"M0 96 C12 94 22 84 24 68 L46 79 C42 102 22 118 0 120"};
// Stays clear of the centre line, so mirroring gives two separate bands.
constexpr Part stole{"M24 68 L46 79 L38 200 L16 200 L13 91"};
constexpr Part apron{"M0 122 L30 122 L34 75 L45 79 L42 124 L50 200 L0 200"};
constexpr Part strap{"M40 77 L58 84 L-44 200 L-70 200", Cut::whole};
constexpr Part cloak{
    "M24 66 C44 80 82 80 96 106 C104 124 108 160 110 200 L50 200 C48 150 34 120 6 102 C18 94 23 82 "
    "24 66"};
constexpr Part fur{
    "M22 62 L40 64 L48 58 L58 70 L72 68 L76 80 L92 82 L90 94 L104 104 L92 110 L94 124 L78 120 L72 "
    "134 L60 122 L48 134 L42 118 L28 122 L26 106 L14 98"};
// The centres must lie on the fur, since the spots are drawn as separate shapes over it.
constexpr Part fur_spots{"O44 88 3 O66 92 3 O54 110 3 O80 106 3"};
constexpr Part pauldrons{
    "M56 110 C80 106 104 116 112 146 C92 136 74 138 60 134 M46 82 C70 64 104 80 110 122 C90 112 66 "
    "116 52 112"};
constexpr Part spikes{"M62 80 L76 44 L82 84 M84 86 L112 60 L102 102"};
constexpr Part high_collar{"M0 92 L44 92 C52 62 78 36 98 -10 L72 6 L68 -22 L42 8 L0 8"};
constexpr Part brooch{"M0 94 L13 109 L0 126"};
// The bead at x = 0 is its own mirror image, so four circles make a string of seven.
constexpr Part beads{"O0 110 5 O13 107 4.5 O24 99 4.5 O32 88 4.5"};
constexpr Part buttons{"O27 112 4 O27 132 4 O27 152 4"};

// Hair.
constexpr Part long_hair{"M0 -64 C36 -64 55 -40 55 -4 C55 30 72 58 64 98 L0 98"};
constexpr Part parting{"M0 -62 C34 -66 52 -40 50 -2 C50 10 46 18 41 24 C42 -10 26 -28 0 -42"};
constexpr Part widows_peak{"M0 -62 C34 -66 50 -40 47 -2 L40 12 C41 -14 34 -40 20 -38 Q8 -36 0 -26"};
constexpr Part mop{
    "M0 -62 C34 -64 52 -40 49 6 L40 -2 L36 -24 L28 -19 L22 -30 L12 -22 L6 -30 L0 -24"};
constexpr Part side_tufts{"M36 -32 C54 -30 54 -8 44 0 L39 4 C40 -10 38 -22 36 -32"};
constexpr Part braids{
    "M44 10 Q58 20 54 36 Q64 50 56 62 Q66 76 57 88 Q64 102 54 114 L58 136 L38 134 L43 114 Q33 102 "
    "41 88 Q32 76 40 62 Q32 48 40 36 Q38 22 44 10"};
constexpr Part tresses{"M42 10 L52 0 C56 40 70 70 56 140 C40 116 32 90 38 60 Q42 36 42 10"};
// Begins at 47 to stay clear of the mouth, whose lower lip reaches 45 at its fullest. The long and
// the forked beard open with the same curve.
constexpr Part short_beard{"M0 47 C8 47 15 44 18 33 C28 32 36 20 41 4 C45 32 36 70 0 73"};
constexpr Part long_beard{
    "M0 47 C8 47 15 44 18 33 C28 30 36 20 41 4 C52 40 42 74 30 92 L26 86 C22 110 10 124 0 138"};
// The tip lies off centre at x = 20 and the edge climbs back to 84 in the middle, so the mirrored
// halves form two points.
constexpr Part forked_beard{
    "M0 47 C8 47 15 44 18 33 C28 30 36 20 41 4 C50 44 38 84 20 120 C12 108 6 96 0 84"};
constexpr Part goatee{"M0 47 L13 47 C16 62 8 78 0 92"};
constexpr Part moustache{"M0 28 C8 23 20 26 27 44 C16 39 6 36 0 33"};
constexpr Part handlebar{"M0 28 C12 20 22 36 38 20 C38 42 12 41 0 33"};

// Headgear.
constexpr Part flap_cap{"M0 -70 C34 -70 52 -46 52 -14 L54 26 Q44 34 39 22 L37 -22 Q20 -30 0 -29"};
// Its lower edge meets the centre line at -29 like that of flap_cap, but helms wear it too.
constexpr Part cap_band{"M0 -43 Q26 -44 49 -33 L49 -19 Q24 -30 0 -29"};
constexpr Part hunting_cap{"M-58 -24 C-44 -50 -22 -84 8 -88 C30 -78 44 -54 54 -30 Q0 -46 -58 -24",
                           Cut::whole};
constexpr Part feather{"M24 -42 C26 -74 50 -98 80 -100 C76 -74 54 -50 24 -42", Cut::whole};
constexpr Part leaves{
    "M4 -50 Q16 -70 32 -58 Q20 -42 4 -50 M28 -46 Q48 -60 58 -40 Q40 -32 28 -46 M42 -30 Q62 -34 62 "
    "-12 Q46 -14 42 -30"};
constexpr Part blossoms{"O0 -52 9 O28 -46 8 O46 -28 7"};
// Same centres as the blossoms, with about a third of the radius.
constexpr Part blossom_hearts{"O0 -52 3 O28 -46 2.5 O46 -28 2.5"};
constexpr Part hood{"M0 -84 C30 -72 62 -46 64 4 C66 40 58 66 40 84 L0 100"};
// A band around the face: the outer edge runs just inside the hood, and the inner one leaves the
// face open from -42 to 82.
constexpr Part hood_rim{
    "M0 -80 C30 -70 58 -44 60 4 C60 44 36 80 0 100 L0 82 C24 66 40 40 41 6 C40 -18 22 -34 0 -42"};
constexpr Part coin_fringe{"O0 -32 4.5 O13 -30 4 O25 -24 4 O34 -14 3.5"};
constexpr Part earrings{"O46 29 9", Cut::wire};
constexpr Part turban{"M0 -92 C36 -94 66 -68 60 -38 Q56 -18 42 -12 Q24 -22 0 -36"};
constexpr Part turban_folds{"M1 -38 Q36 -46 54 -68 M1 -54 Q24 -64 36 -84 M24 -26 Q46 -32 59 -46",
                            Cut::wire};
// The rim spans x = 4 to 30. The short line from 0 to 4 joins its mirror image to form the bridge,
// and the last one runs to the side of the head.
constexpr Part spectacles{"O17 1 13 M0 -2 L4 -1 M30 0 L41 -4", Cut::wire};
constexpr Part helm{"M0 -74 C32 -72 49 -48 49 -14 L48 34 L33 44 L35 -18 Q18 -26 0 -24"};
constexpr Part nose_guard{"M0 -76 L5 -72 L4 10 L0 16"};
constexpr Part plume{"M0 -116 C22 -118 44 -106 50 -88 L34 -88 L36 -78 L20 -78 L0 -60"};
constexpr Part horns{"M42 -54 C66 -54 74 -72 68 -104 C98 -74 90 -28 47 -26"};
constexpr Part curved_horns{"M14 -52 C20 -92 56 -110 88 -88 C62 -92 44 -72 40 -38"};
constexpr Part tricorn{"M0 -84 C24 -86 38 -76 48 -60 L86 -58 C78 -34 50 -26 36 -30 Q16 -32 0 -20"};
constexpr Part tricorn_braid{"M85 -57 C56 -44 24 -66 0 -24", Cut::wire};
// Whole, because only one eye is covered; the strap runs across the brow to the other side.
constexpr Part eye_patch{"M-40 -26 L6 -10 L30 -7 L41 -1 L41 3 L30 0 C30 20 4 20 5 -5 L-40 -22",
                         Cut::whole};
constexpr Part circlet{"M0 -66 L9 -44 L22 -54 L24 -38 L42 -44 L46 -22 Q22 -34 0 -22"};
constexpr Part brow_jewel{"M0 -50 L7 -39 L0 -28"};
constexpr Part crown{"M0 -102 L14 -68 L28 -92 L36 -64 L56 -84 L45 -28 Q22 -35 0 -34"};
// The last three sit on the crown's points at (0, -102), (28, -92) and (56, -84).
constexpr Part crown_jewels{"O0 -50 7 O27 -47 5 O0 -102 5 O28 -92 4 O56 -84 4"};
constexpr Part thorn_crown{
    "M0 -84 L10 -56 L28 -104 L28 -54 L58 -90 L44 -42 L76 -52 L45 -20 Q22 -42 0 -26"};
constexpr Part crescent{"M0 -78 C18 -78 24 -96 12 -112 C16 -98 10 -90 0 -90"};
// Whole because the tip leans to one side, while the brim and the star are mirrored.
constexpr Part wizard_hat{
    "M-42 -38 C-30 -70 -14 -104 14 -112 Q40 -114 54 -94 Q34 -100 26 -88 C30 -70 38 -54 42 -38",
    Cut::whole};
constexpr Part hat_brim{"M0 -46 C34 -46 64 -38 78 -20 C52 -20 30 -30 0 -29"};
constexpr Part hat_star{"M0 -82 L4 -71 L14 -67 L4 -63 L0 -52"};
// Covers the face from 14 down past the chin, so the eyes stay visible and the mouth does not.
constexpr Part veil{"M0 14 Q22 20 41 12 C40 44 22 70 0 84"};

} // namespace tessarim::painter::wardrobe
