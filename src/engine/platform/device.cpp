/*
 * Answers questions about the host from its environment, its files and system calls: the user's
 * language, an id and the amount of memory. The language comes from locale variables, matched by
 * prefix. The id is a hash of the machine's own id where that can be read, and otherwise a random
 * one written to the given folder and read back at later starts. Nothing is cached here, so each
 * call goes to its source again.
 */
#include "engine/platform/device.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <random>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/md5.h"
#include "engine/core/user_folder.h"

namespace engine {

namespace {

constexpr const char* kMachineIdFile = "/etc/machine-id";
constexpr const char* kDeviceIdFile = "device-id";
// Mixed into the machine's id so that ours cannot be traced back to it.
constexpr const char* kDeviceIdSalt = "whirlsteel device";

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A file that cannot be opened gives an empty string, just like an empty first line, so callers
// test only for emptiness.
std::string ReadFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

bool IsHexId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string RandomHexId() {
    std::random_device device;
    std::ostringstream out;
    // Each draw is 32 bits, padded to 8 digits, and four of them make the 32 that IsHexId asks
    // for. The width holds for one output only, so it is set again each time.
    for (int i = 0; i < 4; ++i) out << std::hex << std::setfill('0') << std::setw(8) << device();
    return out.str();
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    const std::string name = Lower(locale.substr(0, locale.find_first_of(".@")));
    if (name.rfind("zh", 0) == 0) {
        // The region or script decides: "zh_TW" and "zh-Hant" match here, while "zh_CN" and a bare
        // "zh" fall through to simplified.
        for (const char* traditional : {"_tw", "-tw", "_hk", "-hk", "_mo", "-mo", "hant"}) {
            if (name.find(traditional) != std::string::npos) return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    if (name.rfind("en", 0) == 0) return SystemLanguage::English;
    return SystemLanguage::Other;
}

SystemLanguage DeviceLanguage() {
    // A variable set to nothing counts as unset. One set to "C" does end the search, with Other,
    // even if a later one names a language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return LanguageOfLocale(value);
    }
    return SystemLanguage::Other;
}

std::string DeviceUniqueId() { return DeviceUniqueId(UserDataFolder(), kMachineIdFile); }

std::string DeviceUniqueId(const std::string& folder, const std::string& machineIdFile) {
    if (const std::string machine = ReadFirstLine(machineIdFile); !machine.empty()) {
        return Md5Hex(std::string(kDeviceIdSalt) + machine);
    }
    const std::string keptFile = folder + "/" + kDeviceIdFile;
    // Content that is not an id, such as a line cut short, counts as no file at all, and the
    // truncating write below replaces it.
    if (std::string kept = ReadFirstLine(keptFile); IsHexId(kept)) return kept;
    std::string made = RandomHexId();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ofstream out(keptFile, std::ios::trunc);
    out << made << '\n';
    if (!out) log::Warning("cannot keep the device id in {}; it will change at the next start", keptFile);
    return made;
}

PlatformKind Platform() { return PlatformKind::LinuxDesktop; }

int64_t SystemMemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it does not know. Below, the cast comes before the product to
    // keep it in 64 bits: 4194304 pages of 4096 bytes are 16384 megabytes.
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int64_t>(pages) * pageSize / (1024 * 1024);
}

}  // namespace engine
