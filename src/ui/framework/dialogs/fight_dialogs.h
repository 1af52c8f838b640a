#pragma once
/// The two questions that are plain scene components rather than windows: leaving the fight
/// (on the pause screen) and quitting the game.
#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace game {

/// The pause screen's "leave the fight?" question; cancelling only hides it.
class WndConfirm : public engine::Component {
public:
    static constexpr int kQuestionText = 2084;

    engine::Ref<engine::GameObject> BtnCancel;
    engine::Ref<engine::Label> txtCancel;
    engine::Ref<engine::GameObject> BtnOk;
    engine::Ref<engine::Label> txtOk;
    engine::Ref<engine::Label> TipsText;

    void Active(bool active);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void OnClickOk(engine::GameObject* obj);
    void OnClickCancel(engine::GameObject* obj);
};

/// The quit question; its close buttons destroy it.
class HintInstanceMono : public engine::Component {
public:
    static constexpr int kQuestionText = 1110;

    engine::Ref<engine::Label> contentText;
    engine::Ref<engine::GameObject> closeButton1;
    engine::Ref<engine::GameObject> closeButton2;
    engine::Ref<engine::GameObject> confirmButton;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    void OnClickClose(engine::GameObject* obj);
    void OnClickConfirm(engine::GameObject* obj);
};

}  // namespace game
