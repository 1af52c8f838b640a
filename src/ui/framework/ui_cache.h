#pragma once
/// The interface's caches of pictures and models, loaded by name from the content and kept for
/// the rest of the process (nothing is evicted).
///
///     const engine::Sprite* icon = MgrSprite::Instance().GetSprite("Icon_Gold");
///     MgrModel::Instance().GetModelObj("Models/Hero_1001", Callback<UiModelItem&>::From(...));
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/core/singleton.h"
#include "foundation/events/callback.h"
#include "foundation/fx/ui_model_renderer.h"

namespace engine {
class Sprite;
}

namespace game {

/// Sprites by name, from "Sprite/" followed by the name.
class MgrSprite : public BaseMgrSingleton<MgrSprite> {
public:
    std::unordered_map<std::string, const engine::Sprite*> list;

    /// The cached or newly loaded sprite; null (logged) when the content has none, and then
    /// nothing is cached, so the next request tries again.
    const engine::Sprite* GetSprite(std::string_view spriteName);
    void InitLogout() { list.clear(); }
};

/// Model templates by name, in three maps: by full resource path, expression models under
/// "Motion/", and hero weapon models under "Hero_Weapon/". Whenever the callback runs, it runs
/// before the call returns; it does not run for a missing template.
class MgrModel : public BaseMgrSingleton<MgrModel> {
public:
    std::unordered_map<std::string, UiModelItem> list;
    std::unordered_map<std::string, UiModelItem> expressionList;
    std::unordered_map<std::string, UiModelItem> armsList;

    void GetModelObj(std::string_view Name, const Callback<UiModelItem&>& callback);
    void GetExpressionModelObj(std::string_view Name, const Callback<UiModelItem&>& callback);
    void GetArmsModelObj(std::string_view name, const Callback<UiModelItem&>& callback);
    void InitLogout();
};

}  // namespace game
