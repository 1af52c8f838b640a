#pragma once
/// The listener types of the game: callables bound to a target, compared by target and
/// function, so that a registrant can take a listener out again by naming it once more.
///
///     Callback<int> onGold = Callback<int>::Bind<&Panel::OnGold>(panel);
///     bus.add(FightMsg::Gold, onGold);
///     bus.release(FightMsg::Gold, onGold);
///
/// `Callback<A...>` takes the arguments and returns nothing; `Function<R, A...>` returns R.
/// A listener bound to a tracked object ends with it: calling it then does nothing.
#include <stdexcept>

#include "engine/core/delegate.h"

namespace game {

template <class... A>
using Callback = engine::Delegate<void(A...)>;

/// The first type is the result, the others are the arguments.
template <class R, class... A>
using Function = engine::Delegate<R(A...)>;

/// A listener met listeners of another signature under one key or name, or a broadcast's
/// arguments do not match the listeners'.
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace game
