/*
 * Turns one reward into the look of a cell: name, count, icon, frame, badges and glow. SetData and
 * SetDataResultUnLock both go through Fill, which removes what the last reward left behind and
 * picks a filler by the reward's kind. Currencies, keys and experience share one filler driven by
 * a table; the other kinds read their config row. The fillers leave a quality in m_quality from
 * which AttachFx picks the glow, so AttachFx belongs after the fill, which would destroy an
 * earlier glow. SetEquipData, SetRelicData and SetRewardData write the parts directly, without
 * Fill.
 */
#include "ui/framework/rewards/wnd_item_reward_mono.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <vector>

#include "config/passive/ref_passive_list.h"
#include "config/text/ref_language_list.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/fx/particle_effect.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/common/common_format.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"

namespace game {
namespace {

using CommonFunction::GetQualityColor;
using CommonFunction::SetIcon;
using CommonFunction::SetText;

constexpr int kEnergyText = 2045;
constexpr int kGoldText = 2013;
constexpr int kDiamondText = 1054;
constexpr int kKey1Text = 2046;
constexpr int kKey2Text = 2047;
constexpr int kHeroExpText = 2262;

constexpr std::string_view kNormalFrame = "Quality_Normal";
constexpr std::string_view kGoldFrame = "Quality_Gold";
constexpr std::string_view kDiamondFrame = "Quality_Diamond";
constexpr std::string_view kCurrencyGlow = "Quality_glow_Currency";
constexpr std::string_view kGlowFolder = "Effect/UI/";

// A currency, key or experience reward: the rows differ only in these values.
struct CurrencyLook {
    RewardType type;
    // Text id that RefLanguageList turns into the name.
    int nameText;
    // The name shows only in the reward lists' form.
    bool nameOnlyInLists;
    // The name's colour as an equipment quality; 0 for white.
    int nameQuality;
    // Frame for the reward lists' form; in the other form the frame is cleared.
    std::string_view listFrame;
    std::string_view icon;
    // The amount in the short gold text.
    bool shortAmount;
    // Moves the icon to kRaisedIcon; otherwise it stays at the zero position set by Fill.
    bool raiseIcon;
};

// The values follow the member order of CurrencyLook. The gold row, for instance, is named only in
// lists, in white, on the gold frame, with a short amount and a raised icon. A new row here also
// makes the type known to Fill and GetName, as both ask CurrencyOf.
constexpr std::array<CurrencyLook, 6> kCurrencies = {{
    {RewardType::Energy, kEnergyText, false, 2, kNormalFrame, "Icon_Energy", false, true},
    {RewardType::Gold, kGoldText, true, 0, kGoldFrame, "Icon_Gold", true, true},
    {RewardType::Diamond, kDiamondText, true, 0, kDiamondFrame, "Icon_Diamond", false, true},
    {RewardType::Key_1, kKey1Text, false, 4, kNormalFrame, "Icon_Key_1", false, false},
    {RewardType::Key_2, kKey2Text, false, 5, kNormalFrame, "Icon_Key_2", false, false},
    {RewardType::HeroExp, kHeroExpText, false, 0, kDiamondFrame, "Icon_EXP", true, true},
}};

const CurrencyLook* CurrencyOf(RewardType type) {
    for (const CurrencyLook& look : kCurrencies)
        if (look.type == type) return &look;
    // Null means that the type is not a currency; Fill and GetName use this as their test.
    return nullptr;
}

// p0 and p1 of a parameter "a_b": its integers split at '_' (0 for a missing one).
int Part(const std::string& param, size_t index) {
    // "1001_5" gives 1001 for index 0 and 5 for index 1, while "1001" gives 0 for index 1. The
    // text is split anew on each call.
    const std::vector<int> parts = ValueParseTool::ToInts(param, '_');
    return index < parts.size() ? parts[index] : 0;
}

std::string Count(int n) { return "x" + std::to_string(n); }

engine::Label* LabelOf(const engine::Ref<engine::Label>& ref) { return ref.TryGet(); }
engine::UiImage* ImageOf(const engine::Ref<engine::UiImage>& ref) { return ref.TryGet(); }

// A label part may carry its text on a child.
void FindChild(engine::Transform& root, std::string_view name, engine::Ref<engine::Label>& field) {
    // A missing child leaves the field as it was.
    if (engine::Transform* child = root.Find(name))
        field = engine::Ref<engine::Label>(child->GameObject().GetComponentInChildren<engine::Label>(true));
}

// An image part that was authored without a picture gets an image that shows nothing until an
// icon is set (an image without a sprite would draw a plain rectangle).
void FindChild(engine::Transform& root, std::string_view name, engine::Ref<engine::UiImage>& field) {
    engine::Transform* child = root.Find(name);
    if (!child) return;
    engine::UiImage* image = child->GameObject().GetComponent<engine::UiImage>();
    if (!image) {
        image = &child->GameObject().AddComponent<engine::UiImage>();
        // An added image must not catch presses meant for the cell.
        image->SetRaycastTarget(false);
        image->SetEnabled(false);
    }
    field = engine::Ref<engine::UiImage>(image);
}

}  // namespace

WndItemRewardMono& WndItemRewardMono::AttachTo(engine::GameObject& cell) {
    WndItemRewardMono& view = cell.GetOrAddComponent<WndItemRewardMono>();
    // The parts are looked up on each attach, also when the component was already there, so a
    // cloned cell points at its own children.
    view.FindParts();
    return view;
}

void WndItemRewardMono::FindParts() {
    engine::Transform& root = Transform();
    FindChild(root, "imgQuality", imgQuality);
    FindChild(root, "imgIcon", imgIcon);
    FindChild(root, "imgType", imgType);
    FindChild(root, "txtName", txtName);
    FindChild(root, "txtNum", txtNum);
    FindChild(root, "txtDesc", txtDesc);
    FindChild(root, "txtLv", txtLv);
}

void WndItemRewardMono::Fields(engine::FieldVisitor& v) {
    v("imgQuality", imgQuality)("imgIcon", imgIcon)("imgType", imgType)("txtName", txtName);
    // The stored quality is visited along with the parts, while HasData, num_ and m_goFx are not.
    v("txtNum", txtNum)("txtDesc", txtDesc)("txtLv", txtLv)("m_quality", m_quality);
}

void WndItemRewardMono::SetName(std::string text, engine::Color color) {
    SetText(LabelOf(txtName), std::move(text));
    CommonFunction::SetColor(LabelOf(txtName), color);
}

void WndItemRewardMono::SetCount(const std::string& text) { SetText(LabelOf(txtNum), text); }

void WndItemRewardMono::ClearBadges() {
    SetIcon(ImageOf(imgType), "");
    SetText(LabelOf(txtLv), "");
    // Quality 0 makes AttachFx choose the currency glow.
    m_quality = 0;
}

void WndItemRewardMono::SetData(const RewardData& data, bool chestReward, int addCount) {
    // The last argument separates the two public forms. It affects amounts, frames and colours,
    // and the filler used for a hero fragment.
    Fill(data, chestReward, addCount, false);
}

void WndItemRewardMono::SetDataResultUnLock(const RewardData& data, bool chestReward, int addCount) {
    Fill(data, chestReward, addCount, true);
}

void WndItemRewardMono::Fill(const RewardData& data, bool chestReward, int addCount, bool resultUnlock) {
    HasData = true;
    // The glow belongs to the earlier reward. The pointer is cleared right after, because AttachFx
    // destroys whatever it still points to.
    if (m_goFx) engine::Destroy(*m_goFx);
    m_goFx = nullptr;
    // Some fillers raise the icon and none lowers it, so a reused cell would otherwise keep the
    // raised position for an equipment piece or a relic.
    if (imgIcon) imgIcon->Transform().SetLocalPosition({});
    switch (data.RewardType) {
        case RewardType::Equip:
            return FillEquip(data, chestReward);
        case RewardType::Skill:
            return FillSkill(data, resultUnlock);
        case RewardType::Chest:
        case RewardType::Item:
            return FillItem(data, chestReward, addCount);
        case RewardType::HeroFragment:
            // The result's unlock list shows a fragment like a chest.
            return resultUnlock ? FillItem(data, chestReward, addCount) : FillFragment(data, addCount);
        case RewardType::Relic:
            return FillRelic(data, chestReward, resultUnlock);
        default:
            // CurrencyOf is tested here because FillCurrency uses its result without a check.
            if (CurrencyOf(data.RewardType)) FillCurrency(data, chestReward, addCount, resultUnlock);
            // A kind above the last leaves the cell at that.
            return;
    }
}

void WndItemRewardMono::FillCurrency(const RewardData& data, bool chestReward, int addCount,
                                     bool resultUnlock) {
    // Must be called only for a type in kCurrencies, since a null result would be dereferenced.
    const CurrencyLook& look = *CurrencyOf(data.RewardType);
    // Gold outside the reward lists has an empty name, while energy is named in both forms.
    const bool named = chestReward || !look.nameOnlyInLists;
    SetName(named ? RefLanguageList::Instance().GetNewLanguage(look.nameText) : "",
            look.nameQuality > 0 ? GetQualityColor(look.nameQuality) : engine::Color::White());
    // A parameter of "50" with an addCount of 10 gives 60, shown as "x60". The sum is also kept in
    // num_ as a plain number, whatever form the text takes.
    num_ = addCount + ValueParseTool::ToInt(data.RewardParam);
    // Only gold asks for the short form, and the unlock result writes even gold in full.
    const bool shortAmount = look.shortAmount && !resultUnlock;
    SetCount("x" + (shortAmount ? CommonFunction::GetGoldValueToNewFormat(num_) : std::to_string(num_)));
    // Hero experience loses its frame in the unlock result, even with chestReward set; the other
    // currencies keep theirs.
    const bool framed = chestReward && !(resultUnlock && data.RewardType == RewardType::HeroExp);
    SetIcon(ImageOf(imgQuality), framed ? look.listFrame : "");
    SetIcon(ImageOf(imgIcon), look.icon);
    // The move comes after Fill has reset the position, so it is not undone.
    if (look.raiseIcon && imgIcon) imgIcon->Transform().SetLocalPosition(kRaisedIcon);
    SetText(LabelOf(txtDesc), "");
    ClearBadges();
}

void WndItemRewardMono::FillEquip(const RewardData& data, bool chestReward) {
    const EquipData* row = RefEquipList::Instance().Get(ValueParseTool::ToInt(data.RewardParam));
    if (!row) {
        // An equipment id without a row hides the whole cell, and no fill in this class shows it
        // again. HasData is already true by then.
        GameObject().SetActive(false);
        return;
    }
    SetName(row->Name_Local(), GetQualityColor(row->Quality));
    num_ = 1;
    SetCount("");
    SetIcon(ImageOf(imgQuality), CommonFunction::GetQualityImgName(row->Quality));
    SetIcon(ImageOf(imgIcon), row->IconName);
    SetIcon(ImageOf(imgType), CommonFunction::GetEquipTypeIcon(row->EquipType()));
    SetText(LabelOf(txtDesc), row->Desc_Local());
    // The level text appears only outside the chest form.
    SetText(LabelOf(txtLv), chestReward ? "" : "Lv.1");
    // Kept for AttachFx, so that the glow matches the frame set above.
    m_quality = row->Quality;
}

void WndItemRewardMono::FillSkill(const RewardData& data, bool resultUnlock) {
    // The parameter is used as a text id here, not turned into a number as for equipment.
    const PassiveData* row = RefPassiveList::Instance().Get(data.RewardParam);
    if (!row) return;
    // A name that shows its value ("Iron Heart +{0}%") takes it, as everywhere else.
    SetText(LabelOf(txtName), RefPassiveList::Instance().GetName(*row));
    SetIcon(ImageOf(imgIcon), row->Icon_Id);
    // The plain form sets just the name and the icon, leaving the name's colour and the frame
    // alone.
    if (!resultUnlock) return;
    // Passive quality 1 takes equipment colour 3, the same shift as in the passive cells.
    CommonFunction::SetColor(LabelOf(txtName), GetQualityColor(row->Quality + 2));
    SetIcon(ImageOf(imgQuality), "Quality_" + std::to_string(row->Quality));
}

void WndItemRewardMono::FillItem(const RewardData& data, bool chestReward, int addCount) {
    const EquipData* row = RefEquipList::Instance().Get(Part(data.RewardParam, 0));
    // A text id of 1 or more in the reward wins over the row's own name. With neither, the name is
    // empty.
    std::string name = data.Name >= 1 ? RefLanguageList::Instance().GetNewLanguage(data.Name)
                                      : (row ? row->Name_Local() : std::string());
    // Without a row the colour falls back to quality 1.
    SetName(std::move(name), GetQualityColor(row ? row->Quality : 1));
    if (data.RewardType == RewardType::Item) {
        // The parameter holds id and count: "1001_5" with an addCount of 2 gives 7 and shows "x7".
        // A total below 2 shows no count.
        num_ = addCount + Part(data.RewardParam, 1);
        SetCount(num_ >= 2 ? Count(num_) : "");
    } else {
        // Chests, and fragments in the unlock result, count as one whatever addCount says.
        num_ = 1;
        SetCount("");
    }
    SetIcon(ImageOf(imgQuality), chestReward ? kNormalFrame : "");
    // The reward's own icon goes before the row's, and with neither the icon is cleared.
    SetIcon(ImageOf(imgIcon), !data.Icon.empty() ? data.Icon : (row ? row->IconName : std::string()));
    // Only items are raised; chests and fragments that come through here keep the zero position.
    if (data.RewardType == RewardType::Item && imgIcon) imgIcon->Transform().SetLocalPosition(kRaisedIcon);
    SetText(LabelOf(txtDesc), row ? row->Desc_Local() : std::string());
    ClearBadges();
}

void WndItemRewardMono::FillFragment(const RewardData& data, int addCount) {
    const EquipData* row = RefEquipList::Instance().Get(Part(data.RewardParam, 0));
    SetName(row ? row->Name_Local() : std::string(), GetQualityColor(row ? row->Quality : 1));
    // The grant's count: a random row never frozen before is frozen by this first showing.
    num_ = addCount + data.FragmentCount();
    SetCount(num_ >= 2 ? Count(num_) : "");
    // Fragments have the gold frame in every form that reaches this filler.
    SetIcon(ImageOf(imgQuality), kGoldFrame);
    SetIcon(ImageOf(imgIcon), !data.Icon.empty() ? data.Icon : (row ? row->IconName : std::string()));
    SetText(LabelOf(txtDesc), row ? row->Desc_Local() : std::string());
    ClearBadges();
}

void WndItemRewardMono::FillRelic(const RewardData& data, bool chestReward, bool resultUnlock) {
    const RelicData* row = RefRelicList::Instance().Get(Part(data.RewardParam, 0));
    if (!row) {
        // An unknown relic only loses its name; the other parts are not touched.
        SetName("", engine::Color::White());
        return;
    }
    SetName(row->Name_Local(), CommonFunction::GetRelicQualityColor(row->Quality));
    SetCount("");
    SetIcon(ImageOf(imgIcon), row->Icon);
    SetText(LabelOf(txtDesc), "");
    // The unlock result shows a relic on the plain frame or on none, without a type badge, and so
    // skips the quality frame below.
    if (resultUnlock) {
        SetIcon(ImageOf(imgQuality), chestReward ? kNormalFrame : "");
        SetIcon(ImageOf(imgType), "");
        return;
    }
    // Relic qualities sit one step below the equipment scale: relic quality 3 uses the frame of
    // equipment quality 4. The name colour has its own relic function and takes the quality
    // unshifted.
    SetIcon(ImageOf(imgQuality), CommonFunction::GetQualityImgName(row->Quality + 1));
    SetIcon(ImageOf(imgType), CommonFunction::GetEquipTypeIcon(row->Type));
    // Holds the shifted value, so that AttachFx derives the glow from the same frame name.
    m_quality = row->Quality + 1;
}

// Shows an equipment row directly. HasData, num_, an existing glow, the icon position and the
// description stay as they were.
void WndItemRewardMono::SetEquipData(const EquipData& equip, bool noLv) {
    SetName(equip.Name_Local(), GetQualityColor(equip.Quality));
    SetCount("");
    SetIcon(ImageOf(imgQuality), CommonFunction::GetQualityImgName(equip.Quality));
    SetIcon(ImageOf(imgIcon), equip.IconName);
    SetIcon(ImageOf(imgType), CommonFunction::GetEquipTypeIcon(equip.EquipType()));
    SetText(LabelOf(txtLv), noLv ? "" : "Lv.1");
    m_quality = equip.Quality;
}

void WndItemRewardMono::SetRelicData(const RelicData& relicData) {
    SetName(relicData.Name_Local(), CommonFunction::GetRelicQualityColor(relicData.Quality));
    SetCount("");
    // The frame uses the same shift of one as FillRelic.
    SetIcon(ImageOf(imgQuality), CommonFunction::GetQualityImgName(relicData.Quality + 1));
    SetIcon(ImageOf(imgIcon), relicData.Icon);
    SetIcon(ImageOf(imgType), CommonFunction::GetEquipTypeIcon(relicData.Type));
}

void WndItemRewardMono::SetRewardData(const RewardData& rewardData) {
    const int id = ValueParseTool::ToInt(rewardData.RewardParam);
    // Relics are asked first, so an id present in both tables shows as a relic. The reward's type
    // is not looked at.
    if (const RelicData* relic = RefRelicList::Instance().Get(id)) {
        SetName(relic->Name_Local(), CommonFunction::GetRelicQualityColor(relic->Quality));
        SetCount("");
        SetIcon(ImageOf(imgQuality), CommonFunction::GetQualityImgName(relic->Quality + 1));
        SetIcon(ImageOf(imgIcon), relic->Icon);
        return;
    }
    if (const EquipData* equip = RefEquipList::Instance().Get(id)) {
        // The flag leaves out the "Lv.1" text.
        SetEquipData(*equip, true);
        return;
    }
    // An id in neither table is logged, and the cell keeps its earlier content.
    engine::log::Error("itemid查询失败：{}", id);
}

void WndItemRewardMono::AttachFx(float scale) {
    std::string glow(kCurrencyGlow);
    if (m_quality > 0) {
        constexpr std::string_view kFramePrefix = "Quality_";
        // The glow is named after the frame: "Quality_Gold" loses its first eight characters and
        // becomes "Quality_glow_Gold". This relies on frame names starting with that prefix;
        // substr throws on a name shorter than it.
        glow = "Quality_glow_" + CommonFunction::GetQualityImgName(m_quality).substr(kFramePrefix.size());
    }
    const std::string path = std::string(kGlowFolder) + glow;
    engine::Resources& resources = engine::Resources::Current();
    // A glow that the game lacks is no fault: the cell simply shows none.
    if (resources.Locate(path + ".json").empty()) return;
    const engine::Template* effect = resources.Load<engine::Template>(path);
    if (!effect) return;
    // The old glow goes only once the new template is loaded, so the early returns above leave it
    // in place.
    if (m_goFx) engine::Destroy(*m_goFx);
    m_goFx = effect->Instantiate(&Transform());
    engine::Transform& placed = m_goFx->Transform();
    // A scale of 0 or less keeps the authored particle sizes, and 0.5 halves them. The factor is
    // applied to a fresh instance, so repeated calls do not add up.
    if (scale > 0) {
        std::vector<engine::ParticleEffect*> particles;
        m_goFx->GetComponentsInChildren<engine::ParticleEffect>(particles, true);
        for (engine::ParticleEffect* particle : particles) particle->startSizeMultiplier *= scale;
    }
    // Puts the glow before the cell's own parts in child order.
    placed.SetAsFirstSibling();
    // The glow is centred on the cell and its own scale set to one, whatever the template was
    // authored with; scale acts on the particles alone.
    placed.SetPosition(Transform().Position());
    placed.SetLocalScale(engine::Vec3::One());
}

std::string WndItemRewardMono::GetName(const RewardData& data) {
    // Currencies are answered from the table first, here without the rule that hides some names
    // outside the lists.
    if (const CurrencyLook* look = CurrencyOf(data.RewardType))
        return RefLanguageList::Instance().GetNewLanguage(look->nameText);
    switch (data.RewardType) {
        case RewardType::Equip: {
            const EquipData* row = RefEquipList::Instance().Get(ValueParseTool::ToInt(data.RewardParam));
            return row ? row->Name_Local() : "";
        }
        case RewardType::Chest:
        case RewardType::Item:
        case RewardType::HeroFragment: {
            // The id is the first part of "id_count", as in FillItem. The row's name is used even
            // if the reward carries a text id of its own.
            const EquipData* row = RefEquipList::Instance().Get(Part(data.RewardParam, 0));
            return row ? row->Name_Local() : "";
        }
        case RewardType::Relic: {
            const RelicData* row = RefRelicList::Instance().Get(Part(data.RewardParam, 0));
            return row ? row->Name_Local() : "";
        }
        default:
            // Kinds not handled above, Skill among them, give an empty name.
            return "";
    }
}

}  // namespace game
