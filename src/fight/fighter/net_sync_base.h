#pragma once
/// A fighter's remote-sync object: the offline fight keeps the bus and the fighter it was made
/// for and sends nothing.
#include "fight/messages/fight_msg.h"

namespace game {

class CharacterBaseCtrl;

class NetSyncBase {
public:
    NetSyncBase(FightNotify& notify, CharacterBaseCtrl& ctrl) : _notify(&notify), _ctrl(&ctrl) {}

    FightNotify* Notify() const { return _notify; }
    CharacterBaseCtrl* Ctrl() const { return _ctrl; }

private:
    FightNotify* _notify;
    CharacterBaseCtrl* _ctrl;
};

}  // namespace game
