#pragma once
/// A fighter's remote-sync object: the offline fight keeps the bus and the fighter it was made
/// for and sends nothing.
#include <string>

#include "fight/messages/fight_msg.h"

namespace game {

class CharacterBaseCtrl;

class NetSyncBase {
public:
    NetSyncBase(FightNotify& notify, CharacterBaseCtrl& ctrl) : _notify(&notify), _ctrl(&ctrl) {}

    /// The arena's hooks; the offline fight has nothing to set up, clear or send.
    void Init() {}
    void Clear() {}
    void SendRpcToServer(int /*state*/, int /*target*/, const std::string& /*data*/) {}

    FightNotify* Notify() const { return _notify; }
    CharacterBaseCtrl* Ctrl() const { return _ctrl; }

private:
    FightNotify* _notify;
    CharacterBaseCtrl* _ctrl;
};

}  // namespace game
