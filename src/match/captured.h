#pragma once

#include "game/globals.h"

namespace tessarim {

/// Looks for a copy of the card that the other side placed and `captor` holds now. The first such
/// field is claimed by turning its placer over, so that it cannot count for a second copy.
inline bool claim_captured(MatchGlobals& match, Owner captor, CardIndex card) {
    for (const Field field : Field::all()) {
        if (match.field_control[field] == rival_of(captor) &&
            match.position.board.field[field] == captor &&
            match.position.board.field_card[field] == card) {
            match.field_control[field] = captor;
            return true;
        }
    }
    return false;
}

} // namespace tessarim
