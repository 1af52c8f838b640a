#pragma once
/// The developer overlay: a column of small buttons at the right edge of the screen, drawn with
/// the engine's immediate-mode GUI, leading to a cheat page, a connectivity test against the
/// studio's debug server and two test buttons. Only `--dev` puts it into a scene; nothing of the
/// game reads what it stores.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "foundation/core/prefs.h"

namespace game::dev {

inline constexpr Pref<std::string_view> CheatSting{"cheatSting", ""};
inline constexpr Pref<std::string_view> LocalSetIpPort{"localSetIpPort", ""};
inline constexpr Pref<int> LocalSetIsOpenGuideAndCG{"localSetIsOpenGuideAndCG", 1};

/// The cheat page, drawn by the overlay in place of its buttons.
class QdDebugCheat {
public:
    static inline bool isShow = false;

    /// Reads the stored test-mail item text.
    QdDebugCheat();

    /// The test mail's item text and its receiver.
    std::string ItemInfo;
    std::string UserId;

    /// A server address text, stored under "localSetIpPort".
    static std::string IpAndPort();
    static void SetIpAndPort(const std::string& value);
    /// Whether the guide and the opening film play, stored under "localSetIsOpenGuideAndCG".
    static bool IsOpenGuideAndCG();
    static void SetIsOpenGuideAndCG(bool value);

    void OnGuiUpdate();

    /// The page's fields and toggle fill (screen width − 150, 80 + 30 × row, 200, 30).
    static constexpr float kFieldLeftOfEdge = 150, kFieldWidth = 200;

    /// Forgets the remembered values, as a new run starts with them.
    static void ResetStatics();

private:
    static inline std::string ipAndPort;
    static inline bool isOpenGuideAndCG = true;
};

class QdDebug final : public engine::Component {
public:
    static constexpr float width = 80, height = 30, yOffset = 80;
    static inline float xOffset = 0;
    static inline bool isShow = false;
    /// The contents of the developer configuration file, once read.
    static inline std::string ResPath;

    /// The label of the connectivity-test button.
    std::string Name;

    /// The persistent data folder + "/DebugConfig.txt".
    static std::string GetWriteToTxtPath();
    /// Reads the configuration file across frames; nothing in the game starts it.
    void ReadConfigFile();
    static void Success(const std::vector<std::string>& datas);
    static void Error(std::string_view errorMessage);

    QdDebugCheat* Cheat() { return debugCheat.get(); }
    /// Button row n: (xOffset, yOffset + 30 n, 80, 30).
    static float RowTop(int row) { return yOffset + height * float(row); }

    /// The connectivity test's request is in flight.
    bool Testing() const { return testing_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGUI();
    engine::Routine ConnectivityTest();
    engine::Routine ConfigFileReader();

    std::unique_ptr<QdDebugCheat> debugCheat;
    bool testing_ = false;
};

}  // namespace game::dev
