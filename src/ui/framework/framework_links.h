#pragma once
/// The window framework's answers to the layers below it: the toast that the advertisement
/// code shows, and the rewarded video that the reward popup asks for. The program connects
/// them once the world is prepared.
namespace game {

/// Connects the running world's lower layers to the window framework.
void ConnectFrameworkLinks();

}  // namespace game
