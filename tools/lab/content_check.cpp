#include "content_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <set>
#include <span>
#include <string_view>

#include "config/level/global_params.h"
#include "engine/anim/controller.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_file.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/fx/effect_def.h"
#include "engine/gfx/shader_material.h"
#include "engine/gfx/sprite.h"
#include "engine/model/floor.h"
#include "engine/model/model.h"
#include "engine/model/motion_set.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/text/font_list.h"
#include "engine/ui/text/text_engine.h"
#include "engine/ui/theme.h"
#include "foundation/audio/sound_preload.h"
#include "foundation/pool/game_pool.h"
#include "lab_world.h"
#include "language_checks.h"
#include "layout_checks.h"
#include "log_capture.h"
#include "screen_layout.h"
#include "services/ads/ads_play_setting.h"
#include "services/sdk/tolvane_plugin.h"
#include "skill_content_check.h"
#include "tables_check.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 1> kJson = {".json"};
constexpr std::array<std::string_view, 1> kText = {".txt"};

// A kind of content: the folder it lives in, its files, and its own loader, which is the checker.
struct ContentKind {
    std::string_view folder;
    std::span<const std::string_view> extensions;
    void (*load)(engine::Resources& resources, const std::string& path);
};

template <class T>
void LoadAs(engine::Resources& resources, const std::string& path) {
    resources.Load<T>(path);
}

// A template is also built, unwoken under an inactive holder, so that the sounds it asks for
// can be held to the preload list: a sound that is not on it stays silent.
void CheckTemplate(engine::Resources& resources, const std::string& path) {
    const auto* original = resources.Load<engine::Template>(path);
    if (!original) return;
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Check");
    holder->SetActive(false);
    engine::Ref<engine::GameObject> built = original->Instantiate(&holder->Transform());
    if (built) {
        for (const std::string& clip : game::MissingPreloadSounds(*built)) {
            engine::log::Error(
                "{}/{}.json: asks for the sound \"{}\", which is not under Audio/, so it stays silent",
                resources.Root().filename().string(), path, clip);
        }
    }
    engine::DestroyImmediate(*holder);
}

// A settings asset is read as the record of its name.
void CheckSettings(engine::Resources& resources, const std::string& path) {
    if (path == game::GlobalParams::kResourcePath) {
        resources.Load<game::GlobalParams>(path);
    } else if (path == game::kMyFxPathResource) {
        resources.Load<game::MyFxPath>(path);
    } else {
        engine::log::Error("{}/{}.json: no settings asset of this name is read by the game",
                           resources.Root().filename().string(), path);
    }
}

// The SDK layer's settings and the advertisement rules are read as the services read them at
// start-up; what they cannot read is logged under the file's name.
void CheckServiceSettings(engine::Resources&, const std::string& path) {
    if (path == game::TLPlugin::TolvanePluginSetting::kAsset) {
        game::TLPlugin::TolvanePluginSetting::Load();
    } else if (path == game::AdsPlaySetting::kAssetPath) {
        game::AdsPlaySetting::LoadAsset();
    }
}

// Tables load together, in the game's order, in the table step after the files.
void LoadedWithTheTables(engine::Resources&, const std::string&) {}

// A layout is built, laid out on the screen, and its labels checked against their texts.
void CheckLayout(engine::Resources& resources, const std::string& path) {
    const auto* layout = resources.Load<engine::Layout>(path);
    if (!layout) return;
    InertBinder binder;
    engine::Ref<engine::GameObject> root = BuildOnScreen(*layout, binder);
    if (!root) return;
    const std::string file = fmt::format("{}/{}.json", resources.Root().filename().string(), path);
    engine::TextEngine& text = engine::TextEngine::Current();
    std::vector<std::string> faults = UnfitLabels(*root, file, {}, text);
    for (std::string& fault : UndersizedLabels(*root, file)) faults.push_back(std::move(fault));
    for (std::string& fault : MissingGlyphs(*root, file, {}, text)) faults.push_back(std::move(fault));
    for (const std::string& fault : faults) engine::log::Error("{}", fault);
    // Put away with its canvas, so that later layouts are laid out alone.
    engine::GameObject& canvas = root->Transform().Parent()->GameObject();
    canvas.SetActive(false);
    engine::Destroy(canvas);
}

const ContentKind kKinds[] = {
    {"Sprite/", engine::Sprite::kResourceExtensions, &LoadAs<engine::Sprite>},
    {"Audio/", engine::AudioClip::kResourceExtensions, &LoadAs<engine::AudioClip>},
    {"Templates/", engine::Template::kResourceExtensions, &CheckTemplate},
    // The interface flights and glows are templates under the path the pool loads them from.
    {"Effect/UI/", engine::Template::kResourceExtensions, &CheckTemplate},
    // So are the fight's effects, and the world icons of drops beside the interface's sprites.
    {"KQ_Skill/NewEffect/", engine::Template::kResourceExtensions, &CheckTemplate},
    {"Sprite/", engine::Template::kResourceExtensions, &CheckTemplate},
    {"Canvas_OnConnecting.json", engine::Template::kResourceExtensions, &CheckTemplate},
    {"Scenes/", engine::SceneFile::kResourceExtensions, &LoadAs<engine::SceneFile>},
    {"Animators/", kJson, &LoadAs<engine::AnimatorController>},
    {"Fonts/", kJson, &LoadAs<engine::FontList>},
    {"Models/", engine::Model::kResourceExtensions, &LoadAs<engine::Model>},
    {"Motions/", engine::MotionSet::kResourceExtensions, &LoadAs<engine::MotionSet>},
    {"Effects/", engine::EffectDef::kResourceExtensions, &LoadAs<engine::EffectDef>},
    {"Arenas/", engine::Floor::kResourceExtensions, &LoadAs<engine::Floor>},
    {"Materials/", kJson, &LoadAs<engine::Material>},
    {"UI/", engine::Theme::kResourceExtensions, &LoadAs<engine::Theme>},
    {"UI/Layouts/", engine::Layout::kResourceExtensions, &CheckLayout},
    {"RefData/", kJson, &LoadedWithTheTables},
    {"ScriptableObjectData/", kJson, &CheckSettings},
    {"TolvanePluginAndroid.json", kJson, &CheckServiceSettings},
    {"AdsPlaySetting.json", kJson, &CheckServiceSettings},
    // The word lists of the name filter and the random names.
    {"badwords.txt", kText, &LoadAs<engine::TextAsset>},
    {"name_lead.txt", kText, &LoadAs<engine::TextAsset>},
    {"name_core.txt", kText, &LoadAs<engine::TextAsset>},
    {"name_tail.txt", kText, &LoadAs<engine::TextAsset>},
};

bool HasExtension(const ContentKind& kind, std::string_view extension) {
    return std::find(kind.extensions.begin(), kind.extensions.end(), extension) != kind.extensions.end();
}

// The kind of the deepest folder that holds the file, among those that read its extension; a
// folder without any such kind gives its deepest kind, which does not read the file.
const ContentKind* KindOf(std::string_view relative, std::string_view extension) {
    const ContentKind* best = nullptr;
    bool bestReads = false;
    for (const ContentKind& kind : kKinds) {
        if (!relative.starts_with(kind.folder)) continue;
        const bool reads = HasExtension(kind, extension);
        if (!best || (reads && !bestReads) ||
            (reads == bestReads && kind.folder.size() > best->folder.size())) {
            best = &kind;
            bestReads = reads;
        }
    }
    return best;
}

std::string TopFolder(std::string_view relative) {
    const size_t slash = relative.find('/');
    return slash == std::string_view::npos ? std::string("./") : std::string(relative.substr(0, slash + 1));
}

// Every loader names its file in its messages; one that does not gets the file put in front.
std::string Located(std::string message, std::string_view fileName, std::string_view resourcePath) {
    if (message.find(resourcePath) != std::string::npos) return message;
    return fmt::format("{}: {}", fileName, message);
}

}  // namespace

CheckReport CheckContent(const fs::path& dataDir) {
    CheckReport report;
    LogCapture capture(true);
    engine::World world;
    PrepareLabWorld(world, dataDir);
    engine::Resources& resources = world.Get<engine::Resources>();
    const fs::path root = resources.Root();

    std::error_code fault;
    if (!fs::is_directory(root, fault)) {
        report.faults.push_back(fmt::format("{}: no such content folder", root.string()));
        return report;
    }

    // Sorted, so that faults come out in the same order on every machine.
    std::set<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root, fault); !fault && it != fs::end(it);
         it.increment(fault)) {
        if (it->path().filename().string().starts_with('.')) {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.insert(it->path().lexically_relative(root).generic_string());
    }
    if (fault) report.faults.push_back(fmt::format("{}: cannot be read: {}", root.string(), fault.message()));

    const std::string rootName = root.filename().string();
    std::map<std::string, int> unknownByFolder;
    std::set<std::string> loaded;
    for (const std::string& relative : files) {
        const fs::path file(relative);
        const ContentKind* kind = KindOf(relative, file.extension().string());
        if (!kind || !HasExtension(*kind, file.extension().string())) {
            ++report.unknown;
            ++unknownByFolder[TopFolder(relative)];
            continue;
        }
        const std::string path = (file.parent_path() / file.stem()).generic_string();
        // A sound may come as a recipe and a recording of one name: it is one resource.
        if (!loaded.insert(path).second) continue;
        try {
            kind->load(resources, path);
        } catch (const std::exception& error) {
            engine::log::Error("{}/{}: {}", rootName, relative, error.what());
        }
        ++report.loaded;
        for (std::string& message : capture.Take())
            report.faults.push_back(
                Located(std::move(message), std::string(rootName).append("/").append(relative), path));
    }
    // A content folder with tables holds all of them; one without (a fixture of sounds) has none.
    if (fs::is_directory(root / "RefData", fault)) {
        // The casts are written on fighters of the tables, so they wait for the tables.
        if (CheckTables(report.faults, capture)) {
            CheckSkillContent(root, loaded, report.faults);
            for (std::string& message : capture.Take())
                report.faults.push_back("skills: " + std::move(message));
            // What each language shows reads the language table. A file that does not parse was
            // named by its own loader above.
            CheckLanguages(root, report.faults);
            capture.Take();
            report.usage = FindUnused(ReadUsageFacts(root.string()));
            FileFacts named = ReadFileFacts(root.string());
            AddCodeLiterals(named);
            for (UsageSection& section : FindUnusedFiles(named)) report.usage.push_back(std::move(section));
        }
    }
    for (const auto& [folder, count] : unknownByFolder) report.unknownFolders.push_back(folder);
    return report;
}

void PrintUsage(const std::vector<UsageSection>& usage, std::ostream& out) {
    for (const UsageSection& section : usage) {
        std::string entries;
        for (const std::string& entry : section.entries) entries += (entries.empty() ? "" : ", ") + entry;
        out << fmt::format("{} ({}): {}\n", section.title, section.entries.size(), entries);
    }
}

int RunCheck(const CheckOptions& options, std::ostream& out, std::ostream& err) {
    const CheckReport report = CheckContent(options.dataDir);
    for (const std::string& fault : report.faults) out << fault << "\n";
    if (!report.faults.empty()) {
        err << fmt::format("lab check: {} fault{} in {} resource{}\n", report.faults.size(),
                           report.faults.size() == 1 ? "" : "s", report.loaded,
                           report.loaded == 1 ? "" : "s");
        return 1;
    }
    std::string unknown;
    if (report.unknown > 0) {
        std::string folders;
        for (const std::string& folder : report.unknownFolders)
            folders += (folders.empty() ? "" : ", ") + folder;
        unknown = fmt::format("; {} file{} of no known kind left alone ({})", report.unknown,
                              report.unknown == 1 ? "" : "s", folders);
    }
    out << fmt::format("lab check: {} resources loaded, no faults{}\n", report.loaded, unknown);
    PrintUsage(report.usage, out);
    return 0;
}

}  // namespace lab
