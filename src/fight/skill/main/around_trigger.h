#pragma once
/// What a ring asks of the orbit trigger that moves one blade: its angle on the ring, in
/// degrees. The orbit triggers implement it; a blade without one is left alone by the ring.
namespace game {

class AroundTrigger {
public:
    virtual ~AroundTrigger() = default;
    virtual float StartAngle() const = 0;
    virtual void StartAngle(float degrees) = 0;
};

}  // namespace game
