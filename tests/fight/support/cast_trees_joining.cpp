// The cast trees of the trigger families still being built. A family adds its rows here once
// its triggers exist, so that every test over the whole table (the casts that end in deaths
// and unloads above all) runs its casts too:
//
//     {"orbiting blades", CastBy::Hero, OrbitBlades},
#include "fight/support/cast_trees.h"

namespace test {

std::vector<CastTree> JoiningCastTrees() {
    return {
        // orbits, chain links, healing orbs, body motions, monster skills
    };
}

}  // namespace test
