#include "content/passives/passives.h"

#include "content/passives/hero_passives.h"
#include "content/passives/monster_passives.h"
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
        &Passive_100037, &Passive_100038, &Passive_100039, &Passive_100040, &Passive_100041, &Passive_100042,
        &Passive_100043, &Passive_100044, &Passive_100045, &Passive_100046, &Passive_100047, &Passive_100048,
        &Passive_100049, &Passive_100050, &Passive_100051, &Passive_100052, &Passive_100053, &Passive_100054,
        &Passive_100055, &Passive_100056, &Passive_100057, &Passive_100058, &Passive_100059, &Passive_100060,
        &Passive_100061, &Passive_100062, &Passive_100063, &Passive_100064, &Passive_100065, &Passive_100066,
        &Passive_100067,
    };
    return ordered;
}

const std::vector<const PassiveDef*>& MonsterPassives() {
    static const std::vector<const PassiveDef*> ordered = {
        &Passive_300001,           &Passive_300002,           &Passive_300003,       &Passive_300004,
        &Passive_300005,           &Passive_300006,           &Passive_300007,       &Passive_300008,
        &Passive_300009,           &Passive_300010,           &Passive_300011,       &Passive_300012,
        &Passive_300013,           &SkillConfig_SiWangFenLie, &SkillConfig_BuffDrop, &SkillConfig_BuffAttach,
        &SkillConfig_SiWangHuiXue,
    };
    return ordered;
}

void RegisterPassives() {
    for (const PassiveDef* def : Passives()) RegisterPassive(*def);
    for (const RingDef* def : RingWeapons()) RegisterRingWeapon(*def);
    for (const PassiveDef* def : MonsterPassives()) RegisterPassive(*def);
}

}  // namespace game::content
