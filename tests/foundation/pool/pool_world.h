#pragma once
// A game world with the engine's and the foundation's components registered, content of its
// own, and a pool (without preload) whose first frame has run.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/setup/engine_setup.h"
#include "foundation/foundation_components.h"
#include "foundation/pool/game_pool.h"
#include "support/game_world.h"

namespace test {

class PoolWorld : public GameWorld {
public:
    PoolWorld() {
        engine::RegisterEngineComponents();
        game::RegisterFoundationComponents();
        root = engine::GameObject::Create("Pool");
        stay = engine::GameObject::Create("PoolObjStay", &root->Transform());
        pool = &root->AddComponent<game::GamePool>();
        pool->PoolObjStay = &stay->Transform();
        pool->PreLoad = false;
    }

    // Runs the pool's first frame.
    game::GamePool& Started() {
        World().Step();
        return *pool;
    }

    // An effect template in the effect folder whose root carries a marker child.
    void WriteTemplate(const std::string& path, const std::string& marker = "Body") const {
        Write(path + ".json", R"({"children": [{"name": ")" + marker + R"("}]})");
    }

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> stay;
    game::GamePool* pool = nullptr;
};

}  // namespace test
