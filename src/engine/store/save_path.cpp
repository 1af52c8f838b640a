/*
 * Builds the default save path afresh on each call, creating nothing.
 */
#include "engine/store/save_path.h"

#include "engine/core/user_folder.h"

namespace engine {

std::string DefaultSavePath() { return UserDataFolder() + "/save.db"; }

}  // namespace engine
