#pragma once
/// Facts about the machine the game runs on.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage { English, ChineseSimplified, ChineseTraditional, Other };

enum class PlatformKind { LinuxDesktop };

/// The user's language, from the first of LC_ALL, LC_MESSAGES and LANG that is set.
SystemLanguage DeviceLanguage();
/// The language of a locale name such as "zh_TW.UTF-8", "zh-Hant", "en_GB" or "C".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// A stable, non-empty id of this installation (32 hex digits). Derived from the machine's
/// id without revealing it; where the machine has none, made once at random and kept in
/// `folder` (the user's data folder by default).
std::string DeviceUniqueId();
std::string DeviceUniqueId(const std::string& folder, const std::string& machineIdFile);

PlatformKind Platform();
/// The game never runs inside an editor.
constexpr bool IsEditor() { return false; }
/// Physical memory in megabytes, or 0 when unknown.
int64_t SystemMemoryMegabytes();

}  // namespace engine
