#pragma once
/// The hero's passives 100000 to 100067. Most are property passives: their buffs on the hero,
/// given once when the passive is attached (or, for a few, on their own event). 100002,
/// 100003, 100023, 100024 and 100059 act through casts of their own: the orbiting knife, the
/// contact aura, the two explosions on a weapon kill and the poison cast anew where a poisoned
/// enemy dies. 100022 is written but never registered.
#include "content/passives/passive_def.h"

namespace game::content {

extern const PassiveDef Passive_100000;
extern const PassiveDef Passive_100001;
extern const PassiveDef Passive_100002;
extern const PassiveDef Passive_100003;
extern const PassiveDef Passive_100004;
extern const PassiveDef Passive_100005;
extern const PassiveDef Passive_100006;
extern const PassiveDef Passive_100007;
extern const PassiveDef Passive_100008;
extern const PassiveDef Passive_100009;
extern const PassiveDef Passive_100010;
extern const PassiveDef Passive_100011;
extern const PassiveDef Passive_100012;
extern const PassiveDef Passive_100013;
extern const PassiveDef Passive_100014;
extern const PassiveDef Passive_100015;
extern const PassiveDef Passive_100016;
extern const PassiveDef Passive_100017;
extern const PassiveDef Passive_100018;
extern const PassiveDef Passive_100019;
extern const PassiveDef Passive_100020;
extern const PassiveDef Passive_100021;
/// Strikes on any kill; not registered, so the id has no configuration.
extern const PassiveDef Passive_100022;
extern const PassiveDef Passive_100023;
extern const PassiveDef Passive_100024;
extern const PassiveDef Passive_100025;
extern const PassiveDef Passive_100026;
extern const PassiveDef Passive_100027;
extern const PassiveDef Passive_100028;
extern const PassiveDef Passive_100029;
extern const PassiveDef Passive_100030;
extern const PassiveDef Passive_100031;
extern const PassiveDef Passive_100032;
extern const PassiveDef Passive_100033;
extern const PassiveDef Passive_100034;
extern const PassiveDef Passive_100035;
extern const PassiveDef Passive_100036;
extern const PassiveDef Passive_100037;
extern const PassiveDef Passive_100038;
extern const PassiveDef Passive_100039;
extern const PassiveDef Passive_100040;
extern const PassiveDef Passive_100041;
extern const PassiveDef Passive_100042;
extern const PassiveDef Passive_100043;
extern const PassiveDef Passive_100044;
extern const PassiveDef Passive_100045;
extern const PassiveDef Passive_100046;
extern const PassiveDef Passive_100047;
extern const PassiveDef Passive_100048;
extern const PassiveDef Passive_100049;
extern const PassiveDef Passive_100050;
extern const PassiveDef Passive_100051;
extern const PassiveDef Passive_100052;
extern const PassiveDef Passive_100053;
extern const PassiveDef Passive_100054;
extern const PassiveDef Passive_100055;
extern const PassiveDef Passive_100056;
extern const PassiveDef Passive_100057;
extern const PassiveDef Passive_100058;
extern const PassiveDef Passive_100059;
extern const PassiveDef Passive_100060;
extern const PassiveDef Passive_100061;
extern const PassiveDef Passive_100062;
extern const PassiveDef Passive_100063;
extern const PassiveDef Passive_100064;
extern const PassiveDef Passive_100065;
extern const PassiveDef Passive_100066;
extern const PassiveDef Passive_100067;

}  // namespace game::content
