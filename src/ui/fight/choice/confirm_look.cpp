/*
 * Writes one passive's data into up to four widgets, so that the panels calling it look alike.
 * Each widget pointer may be null, and that part is then skipped.
 */
#include "ui/fight/choice/confirm_look.h"

#include <string>
#include <vector>

#include "config/passive/ref_passive_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/ui_cache.h"

namespace game {

void ShowConfirmedPassive(const PassiveData& dt, engine::Label* name, engine::Label* desc,
                          engine::UiImage* icon, engine::UiImage* quality) {
    const RefPassiveList& passives = RefPassiveList::Instance();
    if (name) {
        name->SetText(passives.GetName(dt));
        // The colour index runs two ahead of the quality: quality 3 asks for colour 5, while the
        // frame below uses "Quality_3".
        name->SetColor(CommonFunction::GetQualityColor(dt.Quality + 2));
    }
    if (desc) {
        const std::vector<std::string> values =
            passives.GetDescValue(dt.Type, dt.Value, dt.Value2, dt.ShowNameType);
        desc->SetText(passives.GetDesc(dt, values));
        desc->SetColor(engine::Color::White());
    }
    // An empty icon id leaves the sprite that the widget already has.
    if (icon && !dt.Icon_Id.empty()) icon->SetSprite(MgrSprite::Instance().GetSprite(dt.Icon_Id));
    if (quality) quality->SetSprite(MgrSprite::Instance().GetSprite("Quality_" + std::to_string(dt.Quality)));
}

}  // namespace game
