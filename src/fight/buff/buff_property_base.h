#pragma once
/// The base of the buffs that change a fighter's numbers: each owns one additive stat record
/// (`_addition`) that sits in the owner's stat sum from its start to its finish, and grows by
/// one step (`_additionOnce`) per extra stack.
///
/// Most members differ only in the one field they set and the state counter they keep, so
/// they are rows (`StatRow`) of the tables in `stat_buffs.cpp` and `property_buffs.cpp`: the
/// named classes only pick their row.
#include <optional>

#include "fight/fighter/buff_base.h"
#include "fight/stats/buffer_addition.h"

namespace game {

/// What one stat or property buff class does.
struct StatRow {
    /// The field set to the buff's value in both records.
    float BufferAddition::*field = nullptr;
    /// The state counter raised at start and lowered (never below 0) at finish.
    std::optional<PlayerState> counter;
    /// The owner's state refresh follows each counter step.
    bool refreshState = false;
    /// The owner's maximum health is recomputed after start, each added stack and finish.
    bool maxHealth = false;
};

class BuffPropertyBase : public BuffBase {
public:
    /// The plain start, then the record joins the owner's sum.
    void StartLogic() override;
    /// The plain finish, then the record leaves the owner's sum.
    void Finish() override;
    /// Up to `SuperpositionMax` + 1 stacks: each adds the step into the record; every call
    /// renews the end time.
    void RefreshSuperposition() override;

    const BufferAdditionPtr& Addition() const { return _addition; }

protected:
    /// Takes the record out of the sum without recomputing, runs `change`, and puts it back.
    template <class Change>
    void Reregister(Change change) {
        BufferTotalAddition* total = Total();
        if (total) total->RemoveProperty(_addition, false);
        change();
        if (total) total->AddProperty(_addition);
    }
    BufferTotalAddition* Total() const;

    BufferAdditionPtr _addition;
    BufferAdditionPtr _additionOnce;
};

/// A buff of one table row: both records hold `_buffValue` in the row's field.
class BuffStat : public BuffPropertyBase {
public:
    explicit BuffStat(const StatRow& row) : _row(row) {}

    void StartLogic() override;
    void RefreshSuperposition() override;
    void Finish() override;
    void RestoreCounter() override;

    const StatRow& Row() const { return _row; }

protected:
    /// The value both records start with.
    virtual float StartValue() const { return _buffValue; }
    /// The counter this buff keeps, if any.
    virtual std::optional<PlayerState> Counter() const { return _row.counter; }

private:
    const StatRow& _row;
};

}  // namespace game
