#pragma once
/// Connects the advertisement code to the SDK layer: the layer's start-up makes the adapter
/// (`InstallAdsAdapter`) and its tick runs the adapter's timed actions; the adverts' analytics,
/// countdowns, remote flags and placement reports go to the layer's wrappers and the report
/// component. The program calls it once, before the layer starts.
namespace game {

void ConnectAdsToSdk();

}  // namespace game
