#pragma once
/// The profile's answers to the services below it: the bookkeeping of a watched video and the
/// days since registration that the reports write. Services are built before the profile and
/// cannot read it, so the profile connects these itself when the game starts.
namespace game {

/// Connects the running world's services to the profile.
void ConnectServicesToProfile();

}  // namespace game
