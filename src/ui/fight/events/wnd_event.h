#pragma once
/// The adventure event window of the fight: it stops game time and shows one event panel, the
/// choice panel (`Event1`, events of type 1) or the shop (`Event2`, type 2). Every way out of a
/// panel ends in `Close`, which sets `MissionStart` and lets time run again.
///
/// An event id without a record opens nothing: the window stays hidden and time runs on, so a
/// wrong id can never leave the fight paused behind a window without a way out.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/mode/events/event_action.h"
#include "fight/mode/fight_panels.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

struct GameEventData;
class WndEvent;

/// The base of the event panels: title, description and image of the event.
class EventBase : public BaseMono {
public:
    EventBase() { isALLWnd = false; }

    virtual void Init(WndEvent& window, const GameEventData& dt);
    virtual void Refresh() {}
    virtual void Close();
    virtual void AutoSelect() {}

    engine::Ref<engine::GameObject> objEvent;
    engine::Ref<engine::Label> TitleTxt, DescTxt;
    engine::Ref<engine::UiImage> EventImg;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    WndEvent* Window() const { return _wndEvent.TryGet(); }

    engine::Ref<WndEvent> _wndEvent;
};

class WndEvent : public BaseMono, public FightEventWindow {
public:
    WndEvent() { isALLWnd = false; }

    /// Opens event `eventId` and stops game time; false (nothing shown, time untouched) when
    /// the event has no record.
    bool OnOpen(int eventId) override;
    /// Resumes the fight: `MissionStart`, time scale 1, the window hidden.
    void Close();
    /// Refreshes the shown panel (the fight's diamond purchase calls it when it closes).
    void Refresh();
    bool IsOpen() const;

    /// By `GameEventData::Type` − 1: the choice panel, then the shop.
    std::array<engine::Ref<EventBase>, 2> EventPanels;
    engine::Ref<EventBase> curEventPanel;

protected:
    /// The window's layout holds its panels as views of their own: "Event1" (the choices),
    /// "ResultPanel" (their result), "Event2" (the shop) with its goods "Btn1" to "Btn3" and
    /// "itemConfirm". Every other node goes to the nearest of them above it.
    void BindNode(std::string_view name, engine::GameObject& object) override;
    /// "Part.Method" reaches the method of the panel or good named Part.
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    /// Puts the view that node `name` stands for on it, when it stands for one.
    BaseMono* AddPart(std::string_view name, engine::GameObject& object);
    /// The nearest part above `object` within the window.
    BaseMono* OwnerOf(const engine::GameObject& object) const;

    std::vector<std::pair<std::string, engine::Ref<BaseMono>>> _parts;
};

class Event1Result;

/// The choice panel: up to three choices; those that lend a weapon or a hero cost a
/// rewarded video, and only then may the panel be left without a choice.
class Event1 : public EventBase {
public:
    /// The first choice panel a player sees points at choice 1 and takes it free, whatever it is.
    static constexpr int kGuideText = 2330;
    static constexpr std::string_view kGuideGlow = "VideoBtnGlow";
    static constexpr engine::Vec3 kGuideGlowScale{0.78f, 0.78f, 1.0f};

    void Init(WndEvent& window, const GameEventData& dt) override;
    /// Choice `k` (0 to 2): through a video when it lends, else at once.
    void BtnOnClick(int k);
    /// Takes choice `k`: the result view opens and this panel closes.
    void TakeChoice(int k);
    /// Leaves without a choice.
    void OnCloseClick();

    std::array<engine::Ref<engine::GameObject>, 3> Btn;
    std::array<engine::Ref<engine::GameObject>, 3> BtnImg;
    std::array<engine::Ref<engine::Label>, 3> BtnTxt;
    engine::Ref<engine::GameObject> BtnClose;
    engine::Ref<Event1Result> ResultPanel;

    /// The parsed choices of this opening; empty where the row has none.
    std::array<std::unique_ptr<GameEvent::EventAction>, 3> _event;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    void SetBtnImg(int k);
    /// Until the first-event guide ran: the guide overlay over button 1 takes choice 1 free.
    void GuideFirstEvent();
    void Btn1Click() { BtnOnClick(0); }
    void Btn2Click() { BtnOnClick(1); }
    void Btn3Click() { BtnOnClick(2); }

    const GameEventData* _dt = nullptr;
};

/// What a taken choice gives, with the button that takes it (or a video that skips a loss).
class Event1Result : public BaseMono {
public:
    static constexpr int kSkipText = 2194;
    static constexpr int kTrialText = 2127;
    static constexpr int kTakeText = 2118;
    static constexpr int kConfirmText = 1201;

    Event1Result() { isALLWnd = false; }

    /// `picture`: the event's own sprite, shown when what the choice gives has no card.
    void OnOpen(const GameEvent::EventAction& list, const std::string& title, const std::string& desc,
                const std::string& picture = {});
    /// Takes what the choice gives, then closes.
    void BtnClick();
    /// Skips the loss for a rewarded video.
    void AdsBtnOnClick();
    void Close();
    bool IsOpen() const;
    /// Whether taking it does something.
    bool HasEffect() const { return _click != nullptr; }

    engine::Ref<engine::Label> TitleTxt, DescTxt, ItemNameTxt, TryTxt, BtnTxt, Btn2Txt;
    engine::Ref<engine::GameObject> ItemObj, ItemPassive, Btn, Btn2;
    engine::Ref<engine::UiImage> ItemIcon, ItemType, QualityBg;
    /// The event's picture, in the card's place when neither card shows.
    engine::Ref<engine::UiImage> ResultImg;
    engine::Ref<WndEvent> Window;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    void CreateEvent(const GameEvent::EventAction& list, std::string desc, const std::string& picture);

    /// The prepared effect: a copy of the taken list, applied by the confirm button.
    std::unique_ptr<GameEvent::EventAction> _click;
};

}  // namespace game
