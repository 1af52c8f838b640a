#pragma once
/// The saved form of a passive offer and of the endless run's choices so far.
#include <string>

#include "engine/core/fields.h"

namespace game {

/// A saved offer or the endless choice record: `Passives` holds passive ids joined by "|".
struct SkillChooseData {
    int Level = 0;
    std::string Passives;
    void Fields(engine::FieldVisitor& v) { v("Level", Level)("Passives", Passives); }
};

}  // namespace game
