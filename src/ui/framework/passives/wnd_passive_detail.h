#pragma once
/// The detail popup of one passive: name in its quality colour, icon on frame and background,
/// and description; "? ? ?" with no icon or text for a locked cell.
#include "config/passive/ref_passive_list.h"
#include "ui/framework/passives/passive_detail_base.h"

namespace game {

/// The card and nothing more.
class WndPassiveDetailMono : public PassiveDetailMonoBase {};

class WndPassiveDetail : public PassiveDetailWndBase<WndPassiveDetail, WndPassiveDetailMono> {
public:
    static constexpr int kTitleText = 2178;

    /// Fills the popup; the cell opens it first. The description gets the passive's values
    /// for the fight's hero while there is one, else two empty arguments.
    void RefreshData(const PassiveData& passive, bool isLock);

protected:
    void OnBound() override;

private:
    void OnClickClose(engine::GameObject* go);
};

}  // namespace game
