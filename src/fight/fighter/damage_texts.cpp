/*
 * Shows floating combat texts above a fighter: a worded reaction or a damage number. Both kinds
 * come from the shared GamePool, go on the HP bar layer beneath the local hero's bar, and get
 * font, text and colour afresh on every use. A reaction is placed once and handed back by a timer,
 * while a number is passed to its UIFollow, which tracks the fighter's bar point.
 */
#include "fight/fighter/damage_texts.h"

#include <string>

#include "config/text/ref_language_list.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/hud_text.h"
#include "fight/model/model_entity.h"
#include "fight/model/screen_anchor.h"
#include "fight/model/ui_follow.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"
#include "ui/framework/text_components.h"

namespace game::FightFloatingTexts {

namespace {

// Falls back to the root's own transform when no SpriteRoot is assigned; the result is null while
// no HpUIRoot exists.
engine::Transform* SpriteRoot() {
    HpUIRoot* root = HpUIRoot::Instance();
    if (!root) return nullptr;
    return root->SpriteRoot ? root->SpriteRoot.TryGet() : &root->Transform();
}

void SetFont(engine::Label& label) {
    if (MgrUIText* texts = MgrUIText::Instance()) label.SetFont(texts->GetFont());
}

/// Parents a floating text to the bar layer, under the hero's own bar: a number that rises from a
/// fighter next to the hero must not cover the hero's health.
void PutUnderHeroBar(engine::Transform& text) {
    text.SetParent(SpriteRoot());
    const HpUIRoot* bars = HpUIRoot::Instance();
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    HpItem* bar = bars && hero ? bars->Find(hero->OwnerID()) : nullptr;
    // Sibling order only counts among children of one parent, so a bar on another layer is left
    // alone. The check reads the text's new parent, so SetParent has to run first.
    if (bar && bar->Transform().Parent() == text.Parent()) bar->Transform().SetAsLastSibling();
}

}  // namespace

void ShowReaction(CharacterBaseCtrl& target, int textId, engine::Color textColor,
                  engine::Color outlineColor) {
    GamePool* pool = GamePool::instance();
    engine::Ref<engine::GameObject> text =
        pool ? pool->GetGO("HitText_Fire", true, PoolType::Effect) : nullptr;
    if (!text) return;
    PutUnderHeroBar(text->Transform());
    // Scale is set on each use because a pooled object can still carry the values of its last
    // showing.
    text->Transform().SetLocalScale(engine::Vec3::One() * 1.2f);
    if (engine::Camera* camera = engine::Camera::Main())
        PlaceOverWorldPoint(text->Transform(), *camera,
                            HpBarPoint(target).Position() + engine::Vec3{0.0f, 2.0f, 0.0f});
    if (text->Transform().ChildCount() > 0) {
        engine::GameObject& first = text->Transform().Child(0).GameObject();
        if (auto* label = first.GetComponent<engine::Label>()) {
            SetFont(*label);
            label->SetText(RefLanguageList::Instance().GetNewLanguage(textId));
            label->SetColor(textColor);
            label->SetOutlineColor(outlineColor);
        }
        if (auto* hud = first.GetComponent<HudText>()) hud->Show(Callback<>());
    }
    // HudText gets an empty callback, so this timer alone returns the text to the pool. The lambda
    // holds its own Ref and tests it again, and looks the pool up anew, since either may be gone
    // by the time it fires.
    TimerSystem::Inst().AddTimer(2000, Callback<>::From([text] {
                                     if (!text) return;
                                     if (GamePool* p = GamePool::instance())
                                         p->RecycleGO(text->Name(), &text->Transform());
                                 }),
                                 false);
}

void ShowNumber(CharacterBaseCtrl& target, int damage, engine::Color color) {
    GamePool* pool = GamePool::instance();
    engine::Ref<engine::GameObject> number = pool ? pool->GetGO("HitNum", true, PoolType::Effect) : nullptr;
    if (!number) return;
    PutUnderHeroBar(number->Transform());
    number->Transform().SetLocalScale(engine::Vec3::One());
    UIFollow* follow = number->GetComponent<UIFollow>();
    if (!follow) return;
    if (follow->UI_Text) {
        SetFont(*follow->UI_Text);
        // The value is printed as plain decimal, so 250 gives "250" and a negative value keeps its
        // minus sign.
        follow->UI_Text->SetText(std::to_string(damage));
        follow->UI_Text->SetColor(color);
    }
    // Following starts the pop, rise and fade, again each time a pooled number is shown.
    follow->SetFollow(&HpBarPoint(target));
}

}  // namespace game::FightFloatingTexts
