#pragma once
/// Views for the framework's tests, built node by node as a layout would hand them over:
/// every name becomes a child of the view's object (a label when it starts with "txt"), bound
/// by that name.
#include <initializer_list>
#include <string>

#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "support/game_world.h"
#include "ui/framework/click_event_listener.h"

namespace game::view_fixture {

template <class V>
V& MakeView(const std::string& name, std::initializer_list<const char*> nodes) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create(name);
    V& view = root->AddComponent<V>();
    view.isALLWnd = false;
    for (const char* node : nodes) {
        engine::Ref<engine::GameObject> child = engine::GameObject::Create(node, &root->Transform());
        if (std::string(node).starts_with("txt")) child->AddComponent<engine::Label>();
        view.Bind(node, *child);
    }
    return view;
}

/// Clicks a bound object as the player would.
inline void Tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    auto* listener = object->GetComponent<ClickEventListener>();
    ASSERT_NE(listener, nullptr) << object->Name() << " has no click bound";
    engine::PointerEventData data;
    listener->OnPointerClick(data);
}

/// English texts for the given ids, each "<id>" unless named.
inline void WriteTexts(test::GameWorld& game, const std::string& rows) {
    game.Write("RefData/Language.json", rows);
    RefLanguageList::Instance().Init();
    SystemLanguage.Set("English");
}

}  // namespace game::view_fixture
