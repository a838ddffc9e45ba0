#pragma once

#include "match/result_screen.h"
#include "save/save_file.h"

namespace tessarim {

/// Saves the progress that a won offline match brings. Marl and a ladder step's reward card are
/// granted at once; a reward draw is noted as owed, for the main menu to make.
Earnings record_win(Context& game, SaveFile& file);

} // namespace tessarim
