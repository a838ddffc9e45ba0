#pragma once

#include "game/context.h"

// The collection strip of the deck menu: all 140 cards in one row, five to a page.

namespace tessarim {

constexpr int strip_pages = 28;
constexpr double strip_page_width = 1090;
/// How far the page indicator moves for each page.
constexpr double strip_indicator_pitch = 28.7;

/// The cards of a strip page, 1 to 28, from left to right.
std::array<CardNumber, 5> cards_of_strip_page(int page);
/// Where a card stands while the first page is shown.
double first_page_x(CardNumber card);

/// Slides the strip from the first page to page xcount_cards. The move is added to the present
/// positions, so the strip must stand as laid out for the first page.
void move_screen_to_cards(Context& game);
/// Lays the faded copies of the five cards of page xcount_cards.
void set_cards_to_board(Context& game);
/// Deactivates everything that lies wholly outside the logical screen, except the caller.
void deact_cards_region(Context& game, const Instance& caller);

} // namespace tessarim
