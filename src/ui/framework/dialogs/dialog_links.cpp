#include "ui/framework/dialogs/dialog_links.h"

#include "foundation/audio/mgr_music.h"

namespace game {

void PlayDialogClick() {
    constexpr float kClickVolume = 1;
    if (MgrMusic* music = MgrMusic::Instance()) music->SoundPlayShot(MgrMusic::Sound_Click, kClickVolume);
}

}  // namespace game
