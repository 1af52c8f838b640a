#pragma once
/// `lab campaign`: the bot plays the real game from a new save for some minutes of game time
/// and prints its progress: each level it enters, each death, each result, and at the end the
/// levels, deaths and gold.
#include <ostream>

#include "options.h"

namespace lab {

/// 0 when the play ran its time without a logged error; 1 otherwise.
int RunCampaign(const CampaignOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lab
