#pragma once
/// The sound preload list: every sound the game may play, by resource path ("Audio/101_Click"),
/// music first. The build makes it from the files under `data/Audio/`; the music manager knows
/// only the clips of this list, and an unlisted clip is silent.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

/// Resource paths, music first, then sound effects, each part by name.
std::span<const std::string_view> SoundPreloadList();

/// True when the list holds the clip of this name (the last part of its path).
bool InSoundPreloadList(std::string_view clipName);

/// The clip names that the objects of a content file (a template's or scene's tree, inactive
/// objects included) ask for and the preload list lacks, each once, in the order met: the
/// clips of audio sources and of `PlaySound` components.
std::vector<std::string> MissingPreloadSounds(const engine::GameObject& root);

}  // namespace game
