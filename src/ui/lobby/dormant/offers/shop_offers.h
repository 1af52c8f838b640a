#pragma once
/// Three older small offers: the speed-up buff, the battle ticket and the offline gold. The
/// window manager binds none of them and the lobby has no slot for their views, so in the
/// shipped game every open stops at the framework's "not bound" warning; their videos ask for
/// the placement that the rewarded-video entry always refuses.
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndNewSpeedUpMono : public BaseMono {
public:
    WndNewSpeedUpMono() { isScaleOpen = true; }

    engine::Ref<engine::Label> title, textDescription, textContent, textTime, txtDiamond, txtAds_Language;
    /// Fills with the share of the hour bought.
    engine::Ref<engine::UiImage> sliderImage;
    engine::Ref<engine::GameObject> castButton, videoButton, closeButton;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

/// The speed-up buff: 150 s more for 3 diamonds or a video, up to one hour. Nothing counts the
/// time down or reads it.
class WndNewSpeedUp : public BaseWndSingleton<WndNewSpeedUp, WndNewSpeedUpMono> {
public:
    static constexpr std::string_view kBuffTimeKey = "WndNewSpeedUpTime";
    static constexpr int kContentText = 1037;
    static constexpr int kDescriptionText = 1038;
    static constexpr int kTitleText = 1025;
    static constexpr int kVideoText = 1005;

    /// The diamond price.
    int _currCT = 3;

    /// The buff time in seconds, saved under its own key.
    static int BuffTime();
    static void SetBuffTime(int seconds);

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;

    /// One purchase: the buff time, its display and the main page's balances.
    void BuyBuff();
    /// The time as "mm:ss" and the slider.
    void ShowTime();

private:
    void OnClickCast(engine::GameObject* go);
    void OnClickVideo(engine::GameObject* go);
    void OnClickClose(engine::GameObject* go);
};

class WndNewTicketMono : public BaseMono {
public:
    WndNewTicketMono() { isScaleOpen = true; }

    engine::Ref<engine::GameObject> objClose, btnDiamond, btnAds;
    engine::Ref<engine::Label> txtDiamond, txtAds_Language, txtTitleName_Language, txtTitleDesc_Langugae;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

/// The battle-ticket offer: one more battle record behind a video. Its diamond price is only
/// shown.
class WndNewTicket : public BaseWndSingleton<WndNewTicket, WndNewTicketMono> {
public:
    static constexpr int kDescriptionText = 1060;
    static constexpr int kTitleText = 1059;
    static constexpr int kVideoText = 1061;

    /// The diamond price on show.
    int _currCT = 10;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;

    /// What a watched video grants: one battle record, announced, and the window closes.
    void OnVideoPaid();

private:
    void OnClickVideo(engine::GameObject* go);
    void OnClickClose(engine::GameObject* go);
};

class WndNewOfflineMono : public BaseMono {
public:
    WndNewOfflineMono() { isScaleOpen = true; }

    engine::Ref<engine::Label> txtTitleName, txtTitleDesc, txtGoldNum, txtDiamond_Language, txtAds_Language;
    engine::Ref<engine::GameObject> objClose, objDiamond, objAds;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

/// The offline gold: closing flies the gold on show to the lobby's balance, a video twice that.
class WndNewOffline : public BaseWndSingleton<WndNewOffline, WndNewOfflineMono> {
public:
    static constexpr int kTitleText = 1044;
    static constexpr int kDescriptionText = 1045;
    static constexpr int kDiamondText = 1040;
    static constexpr int kVideoText = 1047;

    /// The gold on show, a unit text.
    std::string _offlineGold = "0";

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;
    /// The texts and the gold; the time away is not used.
    void OnData(int _offlineTimes);

    /// What a watched video grants: the window closes and twice the gold flies.
    void OnVideoPaid();

private:
    void OnClickCollect(engine::GameObject* go);
    void OnClickVideo(engine::GameObject* go);
};

}  // namespace game
