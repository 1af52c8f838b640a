/*
 * Checks clip names against the preload list, and walks an object tree to collect the names the
 * list lacks. List entries and audio source clips are cut to the last part of their path before
 * comparing, while `PlaySound` names are compared as they stand.
 */
#include "foundation/audio/sound_preload.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "foundation/audio/mgr_music.h"

namespace game {
namespace {

// "Audio/101_Click" gives "101_Click", and a path without a slash comes back whole. The result
// points into the caller's text, so that text must outlive it.
std::string_view ClipNameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// An empty name asks for no sound. The linear search drops repeats and keeps the order met.
void Ask(std::string_view clip, std::vector<std::string>& missing) {
    if (clip.empty() || InSoundPreloadList(clip)) return;
    if (std::find(missing.begin(), missing.end(), clip) == missing.end()) missing.emplace_back(clip);
}

}  // namespace

bool InSoundPreloadList(std::string_view clipName) {
    const auto list = SoundPreloadList();
    return std::any_of(list.begin(), list.end(),
                       [clipName](std::string_view path) { return ClipNameOf(path) == clipName; });
}

std::vector<std::string> MissingPreloadSounds(const engine::GameObject& root) {
    std::vector<std::string> missing;
    std::vector<engine::AudioSource*> sources;
    root.GetComponentsInChildren(sources, true);
    for (const engine::AudioSource* source : sources) Ask(ClipNameOf(source->ClipName()), missing);
    std::vector<PlaySound*> players;
    root.GetComponentsInChildren(players, true);
    for (const PlaySound* player : players) {
        Ask(player->EnableClip, missing);
        Ask(player->ClickClip, missing);
    }
    return missing;
}

}  // namespace game
