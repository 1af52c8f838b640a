#pragma once
/// The lab's bot: plays the fight as a fair player would, from what is on screen, through
/// input events only.
///
/// Each step it looks (`BotView`: the hero, the monsters, the warnings and shots, the skills'
/// volumes on the floor, the open door, the panel buttons it may press), decides (`Bot::Decide`)
/// and acts (`BotHands`: keys for the stick, taps through the hit test). It dodges what is about
/// to strike, steps out of a volume that would hurt it and walks round one rather than through
/// it (unless waiting at its edge gets it nowhere: then it goes in), stands still
/// while monsters are within the blades' reach (stepping back from one inside the ring until it
/// is at the reach again; walking round one that stands still beside a hero that gets
/// nowhere, as in a corner, out past it to the open floor), walks towards monsters that are
/// further, walks into the tutorial's ring, walks to an event marker or the lottery pickup,
/// then to the open door once the level is clear, and presses a visible card or panel button.
/// A walk that stops getting anywhere turns half aside for a moment, one way and then the
/// other, then further round while the same spot still holds it, as a player feeling round an
/// obstacle would. The same seed and the same world give the same decisions.
///
/// A `BotProfile` sets how it plays: the campaign's bot by default, or a player new to the
/// game (`kNewcomer`) who walks most of the time, sees what happens late and dodges nothing.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace lab {

/// What lies on the ground: a centre on the floor plane (world x, z) and a reach.
struct BotDanger {
    engine::Vec2 centre;
    float radius = 0;
};

/// What an enemy's skill has on the floor that would hurt the hero standing in it: the points
/// within `radius` of the segment from `centre - along` to `centre + along` (a disc when `along`
/// is zero), on the floor plane.
struct BotVolume {
    engine::Vec2 centre;
    engine::Vec2 along;
    float radius = 0;
};

/// A button that a press at `centre` (logical screen pixels) would reach.
struct BotButton {
    std::string name;
    engine::Vec2 centre;
};

/// The world as the player sees it this step. Positions are on the floor plane (world x, z).
struct BotView {
    /// No hero on screen: nothing to steer.
    std::optional<engine::Vec2> hero;
    /// Living monsters.
    std::vector<engine::Vec2> monsters;
    /// Warnings on the floor and shots in flight.
    std::vector<BotDanger> dangers;
    /// Pools, patches and swept lines of the monsters' skills that would hurt the hero if it
    /// stood in them now: not the hero's own, not one that has just struck it.
    std::vector<BotVolume> volumes;
    /// The exit door, once it is open.
    std::optional<engine::Vec2> openDoor;
    /// The glowing ring that the tutorial asks the hero to walk into.
    std::optional<engine::Vec2> marker;
    /// Armed pickups: an event marker or the lottery after a boss.
    std::vector<engine::Vec2> pickups;
    /// Buttons that a press would reach, in the order the bot prefers them.
    std::vector<BotButton> buttons;
    /// The fight camera's yaw in degrees: the screen's "up" on the floor.
    float cameraYaw = 0;
};

struct BotAction {
    enum class Kind { Stand, Walk, Tap };
    Kind kind = Kind::Stand;
    /// For `Walk`: the stick's axis, x right and y up on the screen, each -1, 0 or 1.
    engine::Vec2 axis;
    /// For `Tap`: the button.
    BotButton button;
    /// Why, for the progress print and the tests: "dodge", "strike", "approach", "marker",
    /// "pickup", "door", "back", "round", "detour", "leave", "hold", "tap", "wait", "wander".
    std::string reason;
};

/// How a bot plays.
struct BotProfile {
    /// The share of the steps with a hero on the field that it walks at least: where it would
    /// stand with nothing better to do (monsters in reach, a clear field) it walks a way of its
    /// own instead, half a second at a time, while it has walked less. 0 stands there.
    float walkShare = 0;
    /// Steps that it takes to react: it decides on the field as it was this many steps ago
    /// (the hero aside, which it steers from where it is now, and the buttons, which it
    /// presses where they are now).
    int reactionSteps = 0;
    /// Whether it heeds warnings, shots and the skills' volumes: steps out of them and walks
    /// round them. Without, it walks straight through.
    bool dodges = true;
};

/// A player new to the game: walks three quarters of the time, reacts in half a second
/// (30 steps of 60 a second) and dodges nothing.
inline constexpr BotProfile kNewcomer{0.75f, 30, false};

class Bot {
public:
    /// Monsters this near (floor units) are left to the blades: the bot stands.
    static constexpr float kStrikeReach = 3.0f;
    /// The hero stands once it is this near the tutorial's ring.
    static constexpr float kMarkerReach = 0.7f;
    /// Monsters nearer than this stand inside the ring of blades, which sweeps round them:
    /// the bot steps back, and keeps stepping back until the nearest is `kStrikeReach` away.
    static constexpr float kTooNear = 1.5f;
    /// Kept between the hero and a warning's edge.
    static constexpr float kDangerMargin = 1.0f;
    /// Steps between two presses of a button, so a panel can open or close between them.
    static constexpr int kTapPause = 30;
    /// Kept between the hero and a volume's edge while it walks.
    static constexpr float kVolumeMargin = 0.3f;
    /// How far ahead (floor units) a walk is looked along for a volume.
    static constexpr float kVolumeLookAhead = 0.6f;
    /// Steps the hero waits at a volume's edge, or goes along it getting no nearer, when every
    /// way on leads into it; then it goes in, and heeds no volume for `kVolumeDaring` steps, as
    /// a player does who must reach a monster standing in its own pool.
    static constexpr int kVolumePatience = 90;
    static constexpr int kVolumeDaring = 180;
    /// Steps that the hero and the nearest monster may both stand still with the monster in
    /// reach before the bot takes it for a standoff (pinned in a corner, the blades sweeping
    /// open floor, neither side hurting the other), and the steps it then walks round the
    /// monster, out past it to the open floor.
    static constexpr int kStandoffSteps = 240;
    static constexpr int kRoundSteps = 90;

    /// Steps of one spell of walking instead of standing, one way.
    static constexpr int kWanderSteps = 30;

    explicit Bot(uint64_t seed, BotProfile profile = {}) : random_(seed), profile_(profile) {}

    BotAction Decide(const BotView& view);

    /// The share of its steps with a hero on the field that it walked, 0 before the first.
    double WalkedShare() const { return fieldSteps_ > 0 ? double(walkedSteps_) / double(fieldSteps_) : 0; }

    /// A walk that moved the hero less than this (floor units) in `kStuckSteps` is stuck.
    static constexpr float kStuckDistance = 0.15f;
    static constexpr int kStuckSteps = 30;
    /// Steps of a turn aside, the first time round the turns.
    static constexpr int kDetourSteps = 45;
    /// A hero this far (floor units) from where a holdup began is past it.
    static constexpr float kFreeDistance = 1.5f;

private:
    // The decision on the field as the profile sees it: late, and without what it does not heed.
    BotAction DecideOn(const BotView& view);
    // Walks instead of standing while the profile's walk share wants it.
    BotAction Restless(const BotView& view, BotAction action);
    engine::Vec2 ToAxis(engine::Vec2 floorDirection, float cameraYaw) const;
    // Walks along `axis`, or aside while stuck.
    BotAction Head(engine::Vec2 hero, engine::Vec2 axis, const char* reason);
    // The stick's axis nearest the floor's `way`, at most `widest` degrees off it, whose walk
    // keeps out of the volumes; none when every one leads in.
    std::optional<engine::Vec2> Skirt(const BotView& view, engine::Vec2 way, float widest);
    // Walks to `goal` round the volumes: along an edge that holds it, or waiting there, then in.
    BotAction HeadRound(const BotView& view, engine::Vec2 goal, const char* reason);

    engine::Random random_;
    BotProfile profile_;
    // The views not yet reacted to, the oldest first.
    std::deque<BotView> seen_;
    // Steps with a hero on the field, and those of them walked; the steps left of the spell of
    // walking under way, and its axis.
    long long fieldSteps_ = 0, walkedSteps_ = 0;
    int wanderSteps_ = 0;
    engine::Vec2 wanderAxis_;
    int sinceTap_ = kTapPause;
    /// The way it turns round a danger it stands in the middle of; drawn once from the seed.
    float dodgeSide_ = 0;
    // Stepping back from a monster that came inside the ring, until it is at the reach again.
    bool backingOff_ = false;
    // Where the hero and the nearest monster stood when a stand in reach began, its steps, and
    // the steps left of walking round the monster out of a standoff.
    engine::Vec2 standSpot_, standFoe_;
    int standSteps_ = 0;
    int roundSteps_ = 0;
    // Steps held at a volume's edge (or going along it no nearer than `skirtBest_` to the goal),
    // the steps left of going in regardless, and the side that the last way round turned to.
    int heldByVolume_ = 0;
    float skirtBest_ = 1e9f;
    int daring_ = 0;
    int skirtSide_ = 0;
    // Where the hero stood when the walk last got somewhere, and the steps since.
    engine::Vec2 lastSpot_;
    int stuckSteps_ = 0;
    // The turn aside under way: its steps left and its axis; the turns taken at the holdup,
    // and where the hero stood at its first.
    int detourSteps_ = 0;
    engine::Vec2 detourAxis_;
    int detourTurn_ = 0;
    engine::Vec2 holdup_;
};

/// The panel buttons that the bot presses, in its order of preference: a free revive first,
/// then the rarest passive card and its plain confirmation, then whatever closes a panel and goes on. A
/// guide's own button and the buttons a guide lifts over its dim are reached by their names.
inline const std::vector<std::string> kBotButtons = {
    "FreeReviveBtn", "FreeReviveBtn2", "guideButton", "PassiveItem", "NormalGetBtn", "VideoBtn", "goButton",
    "CloseBtn",
    // The event window: a choice's confirmation, the way out of a shop or a loan, the first
    // choice; the card flip's claim.
    "Btn", "BtnClose", "Btn1", "normalGet_Btn", "finalGet_Btn"};

/// A button found on screen: its place in `kBotButtons` and, for a passive card, its quality.
struct FoundButton {
    size_t order = 0;
    int rarity = 0;
    BotButton button;
};

/// The buttons by the order of their names; of the passive cards offered, a player takes the
/// rarest, the first of equals.
std::vector<BotButton> InPreference(std::vector<FoundButton> found);

/// Reads what a player sees of the running world; `buttons` are the names (node names below
/// any panel) that the bot may press, in its order of preference.
BotView LookAtWorld(engine::World& world, const std::vector<std::string>& buttons);

/// Acts a decision through `Input`: holds the stick's keys for a walk, lets them go to stand,
/// presses a button at its centre. Keys stay held across steps until the axis changes.
class BotHands {
public:
    void Act(engine::World& world, const BotAction& action);
    /// Lets every key go.
    void Release(engine::World& world);

private:
    void Hold(engine::World& world, const char* key, bool down);
    void LiftFinger(engine::World& world);

    std::optional<engine::Vec2> pressedAt_;
    bool right_ = false, left_ = false, up_ = false, down_ = false;
};

}  // namespace lab
