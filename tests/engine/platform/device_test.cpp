/*
 * Checks the language derived from a locale name, the device's unique id and the reported memory
 * size. The id test supplies its own folder and machine id file, so it does not depend on the id
 * of the machine it runs on.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

TEST(Device, LanguageComesFromTheLocaleName) {
    // For Chinese the region or script decides: CN and SG are simplified, TW, HK and Hant
    // traditional. An encoding suffix changes nothing.
    const struct {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"en_GB.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::Other},
        {"C", SystemLanguage::Other},
        {"", SystemLanguage::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(Device, UniqueIdIsStableAndHidesTheMachineId) {
    const auto folder = std::filesystem::temp_directory_path() / "whirlsteel-device-test";
    // Clears what an interrupted run may have left, since an id kept there would be found again.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string machineFile = (folder / "machine-id").string();
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the id is read.
    std::ofstream(machineFile) << "0123456789abcdef0123456789abcdef\n";

    const std::string fromMachine = DeviceUniqueId(folder.string(), machineFile);
    EXPECT_EQ(fromMachine.size(), 32u);
    EXPECT_NE(fromMachine, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(DeviceUniqueId(folder.string(), machineFile), fromMachine);

    // A machine without an id: one is made once and kept.
    const std::string none = (folder / "no-such-file").string();
    const std::string made = DeviceUniqueId(folder.string(), none);
    EXPECT_EQ(made.size(), 32u);
    // The folder is the only thing both calls share on disk, so it must not be cleared between
    // them.
    EXPECT_EQ(DeviceUniqueId(folder.string(), none), made);
    std::filesystem::remove_all(folder);
}

TEST(Device, KnowsItsMemory) { EXPECT_GT(SystemMemoryMegabytes(), 0); }
