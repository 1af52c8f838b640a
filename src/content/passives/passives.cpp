#include "content/passives/passives.h"

#include "content/passives/hero_passives.h"
#include "content/passives/ring_weapons.h"

namespace game::content {

const std::vector<const PassiveDef*>& Passives() {
    static const std::vector<const PassiveDef*> ordered = {
        &Passive_100000, &Passive_100001, &Passive_100002, &Passive_100003, &Passive_100004, &Passive_100005,
        &Passive_100006, &Passive_100007, &Passive_100008, &Passive_100009, &Passive_100010, &Passive_100011,
        &Passive_100012, &Passive_100013, &Passive_100014, &Passive_100015, &Passive_100016, &Passive_100017,
        &Passive_100018, &Passive_100019, &Passive_100020, &Passive_100021, &Passive_100023, &Passive_100024,
        &Passive_100025, &Passive_100026, &Passive_100027, &Passive_100028, &Passive_100029, &Passive_100030,
        &Passive_100031, &Passive_100032, &Passive_100033, &Passive_100034, &Passive_100035, &Passive_100036,
        &Passive_100037, &Passive_100038, &Passive_100062, &Passive_100063, &Passive_100064,
    };
    return ordered;
}

void RegisterPassives() {
    for (const PassiveDef* def : Passives()) RegisterPassive(*def);
    for (const RingDef* def : RingWeapons()) RegisterRingWeapon(*def);
}

}  // namespace game::content
