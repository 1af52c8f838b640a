/*
 * Turns the hand animation's named events into message numbers on the local hero's AI component,
 * and counts finished plays until the whole hierarchy is hidden. Without a hero or its AI, a
 * message is dropped.
 */
#include "ui/fight/guide/hand_guide.h"

#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/player_ctrl.h"

namespace game {

void HandGuide::Fields(engine::FieldVisitor& v) { v("PlayTimes", PlayTimes); }

void HandGuide::PlayEnd() {
    ++_playTime;
    // With PlayTimes at 2, the first end counts 1 and returns, and the second hides the topmost
    // parent. OnEnable resets the count, so a hand shown again plays its full number.
    if (_playTime < PlayTimes) return;
    engine::Transform* top = &Transform();
    while (top->Parent()) top = top->Parent();
    top->GameObject().SetActive(false);
}

void HandGuide::PostToHero(int message) {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (AIComponent* ai = hero ? hero->AiComponent() : nullptr) ai->ReceiveGuideMsg = message;
}

void HandGuide::HandMoveStart() { PostToHero(kMoveStart); }
void HandGuide::UseSkill() { PostToHero(kUseSkill); }
void HandGuide::HandMoveEnd() { PostToHero(kMoveEnd); }

void HandGuide::OnAnimationEvent(const engine::AnimationEvent& event) {
    const std::string& name = event.functionName;
    if (name == "PlayEnd") PlayEnd();
    if (name == "UseSkill") UseSkill();
    if (name == "HandMoveStart") HandMoveStart();
    if (name == "HandMoveEnd") HandMoveEnd();
    if (name == "HandMoveEnd2") HandMoveEnd2();
}

void GuideModeManager::Fields(engine::FieldVisitor& v) { v("BornPos", BornPos); }

}  // namespace game
