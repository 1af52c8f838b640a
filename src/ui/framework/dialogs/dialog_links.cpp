/*
 * Forwards the dialogs' click to the music layer's shared click sound.
 */
#include "ui/framework/dialogs/dialog_links.h"

#include "foundation/audio/mgr_music.h"

namespace game {

void PlayDialogClick() { PlayClickSound(); }

}  // namespace game
