/*
 * Expands one macro table into compile-time flags: inside struct flag the table is run three
 * times, to declare a constant per row, to count the rows and to fill the array all. A Flag
 * carries only a pointer to its row's text, which is also its key in the saved JSON. Code goes
 * from flag to key through name() or to_json, and from key to flag through flag::named, a binary
 * search over all. That search depends on the rows being in character order, so a new row must go
 * in at its sorted place.
 */
#pragma once
// Every progress flag of the game, declared once here and kept sorted. A flag is a name the
// compiler checks (flag::trail4DoorOpen): only this table makes one, so a misspelt flag does not
// build and cannot slip a new key into the saved steps. The saved steps table is written from
// the same list, with the same keys as ever.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// clang-format off
#define EMBERWAKE_STEP_FLAGS(X) \
    X(beach1DoorOpen)                       \
    X(beach1DoorPuzzleSolved)               \
    X(beach1Tunnel1DoorOpen)                \
    X(beach1Tunnel1DoorPuzzleSolved)        \
    X(beach1Tunnel1TorchPlaced)             \
    X(beach1Tunnel2ClueFound)               \
    X(beach1Tunnel2CoalPlaced)              \
    X(beach1Tunnel2DiamondRevealed)         \
    X(beach1Tunnel2FireLit)                 \
    X(beach1Tunnel2FirewoodPlaced)          \
    X(beach2TabletCubePlaced)               \
    X(beach2TabletPuzzleLifted)             \
    X(beach2TabletPuzzleSolved)             \
    X(bridgeBoardsPlaced)                   \
    X(clayTabletPart1Taken)                 \
    X(clayTabletPart2Taken)                 \
    X(completedGame)                        \
    X(goldFigurePlaced)                     \
    X(hut1InsideCabinetOpen)                \
    X(hut1InsideCabinetPuzzleRope1Down)     \
    X(hut1InsideCabinetPuzzleRope1Weight)   \
    X(hut1InsideCabinetPuzzleRope2Down)     \
    X(hut1InsideCabinetPuzzleRope2Weight)   \
    X(hut1InsideCabinetPuzzleRope3Down)     \
    X(hut1InsideCabinetPuzzleRope3Weight)   \
    X(hut1InsideCabinetPuzzleSolved)        \
    X(hut1InsidePianoOpen)                  \
    X(hut1InsidePianoPuzzleSolved)          \
    X(hut1OutsideFastTravelClosed)          \
    X(hut2InsideDrawerOpen)                 \
    X(hut2InsideGearPlaced)                 \
    X(hut2InsideHandlePlaced)               \
    X(hut2InsidePuzzleSolved)               \
    X(hut2OutsideBridgeDown)                \
    X(hut3Inside1ClueFound)                 \
    X(hut3Inside1FlagPlaced)                \
    X(hut3Inside1PuzzleSolved)              \
    X(hut3Inside1TableLifted)               \
    X(hut3Inside2BasketDown)                \
    X(hut3Inside2BasketMovingDown)          \
    X(hut3Inside2BasketMovingUp)            \
    X(hut3Inside2BasketShown)               \
    X(hut3Inside2BasketUp)                  \
    X(hut3Inside2PuzzleSolved)              \
    X(hut3OutsideFastTravelClosed)          \
    X(hut3TopTreeClueFound)                 \
    X(hut3TopTreePuzzleSolved)              \
    X(hut4InsidePuzzleSolved)               \
    X(hut4OutsideClueFound)                 \
    X(hutAltarFloorClueFound)               \
    X(hutAltarGongPuzzleSolved)             \
    X(hutInside1AmuletPlaced)               \
    X(hutInside1HatchLockCompleted)         \
    X(hutInside1HatchOpen)                  \
    X(hutInside1HookClueShown)              \
    X(hutInside1PuzzleSolved)               \
    X(hutInside1RugLifted)                  \
    X(hutInside2ClueFound)                  \
    X(hutInside2CrateOpen)                  \
    X(hutInside2CratePuzzleSolved)          \
    X(hutInside2CratePuzzleTilePlaced)      \
    X(hutOutsideFastTravelClosed)           \
    X(itemBeach1Tunnel2StoneTabletTaken)    \
    X(itemBrassCubeTaken)                   \
    X(itemBrassHexagonTaken)                \
    X(itemBrassKeyTaken)                    \
    X(itemBrassStarTaken)                   \
    X(itemCoalTaken)                        \
    X(itemCorkTaken)                        \
    X(itemDiamondTaken)                     \
    X(itemFireStoneTaken)                   \
    X(itemFlagTaken)                        \
    X(itemFlintTaken)                       \
    X(itemGaffTaken)                        \
    X(itemGearTaken)                        \
    X(itemGoldFigureTaken)                  \
    X(itemGoldKeyTaken)                     \
    X(itemGrapplingTaken)                   \
    X(itemHacksawTaken)                     \
    X(itemHandCrankFound)                   \
    X(itemHandCrankTaken)                   \
    X(itemHatchetTaken)                     \
    X(itemIronKeyTaken)                     \
    X(itemLadderTaken)                      \
    X(itemLargePryBarTaken)                 \
    X(itemLitTorchTaken)                    \
    X(itemMagnetTaken)                      \
    X(itemMalletTaken)                      \
    X(itemMirror1Taken)                     \
    X(itemMirror2Taken)                     \
    X(itemMirror3Taken)                     \
    X(itemMirror4Taken)                     \
    X(itemObsidianFigureTaken)              \
    X(itemPaddleTaken)                      \
    X(itemPewterKeyTaken)                   \
    X(itemRopeTaken)                        \
    X(itemRustyKeyTaken)                    \
    X(itemScrewdriverFound)                 \
    X(itemScrewdriverTaken)                 \
    X(itemShanty1Floor1TabletTaken)         \
    X(itemSilverAmuletTaken)                \
    X(itemSilverFigureTaken)                \
    X(itemSkullMedallionTaken)              \
    X(itemSmallBrassTileTaken)              \
    X(itemSmallCarvedTile2Taken)            \
    X(itemSmallCarvedTileTaken)             \
    X(itemStaffTaken)                       \
    X(itemStoneCarving1Taken)               \
    X(itemStoneCarving2Taken)               \
    X(itemStoneCarving3Taken)               \
    X(itemStoneCarving4Taken)               \
    X(itemStoneCarving5Taken)               \
    X(itemTHandleTaken)                     \
    X(itemTempleTopAltarParchmentTaken)     \
    X(itemTorchTaken)                       \
    X(itemTotem1AmuletTaken)                \
    X(itemTotem2AmuletTaken)                \
    X(itemTrail1TabletTaken)                \
    X(itemValveHandleTaken)                 \
    X(itemWaterStoneTaken)                  \
    X(itemWeightTaken)                      \
    X(itemWellCave2ParchmentTaken)          \
    X(itemWindStoneTaken)                   \
    X(itemWoodBoardTaken)                   \
    X(itemWoodDiscTaken)                    \
    X(itemZKeyTaken)                        \
    X(lagoon1CorkPlaced)                    \
    X(lagoon1PaddlePlaced)                  \
    X(lagoon2ClueFound)                     \
    X(lagoon2FastTravelClosed)              \
    X(lagoon2GrapplingPlaced)               \
    X(lagoon2TreeCabinetOpen)               \
    X(lagoon2TreeClueFound)                 \
    X(lagoon2TreeLimbCut)                   \
    X(movingToLagoon1)                      \
    X(movingToLagoon2)                      \
    X(obsidianFigurePlaced)                 \
    X(pond1TabletCubePlaced)                \
    X(pond1TabletPuzzleLifted)              \
    X(pond1TabletPuzzleSolved)              \
    X(pond2CaveTrunkDrawerOpen)             \
    X(pond2CaveTrunkOpen)                   \
    X(pond2CaveTrunkUnlocked)               \
    X(pond2PuzzleClueFound)                 \
    X(pond2PuzzleClueShown)                 \
    X(pond2PuzzleSolved)                    \
    X(shanty1DoorOpen)                      \
    X(shanty1Floor1CabinetOpen)             \
    X(shanty1Floor1DrawerOpen)              \
    X(shanty1Floor2HooksScrew1Removed)      \
    X(shanty1Floor2HooksScrew2Removed)      \
    X(shanty2DoorOpen)                      \
    X(shanty2Floor1CabinetPuzzle1Solved)    \
    X(shanty2Floor1CabinetPuzzle2Solved)    \
    X(shanty2Floor1PianoOpen)               \
    X(shanty2Floor1PianoPuzzleSolved)       \
    X(shanty2Floor2ClueFound)               \
    X(shanty2WindowBar1Cut)                 \
    X(shanty2WindowBar2Cut)                 \
    X(shanty2WindowBar3Cut)                 \
    X(shanty2WindowBar4Cut)                 \
    X(shanty2WindowOpen)                    \
    X(shanty3DoorOpen)                      \
    X(shanty3Inside1DoorLifted)             \
    X(shanty3Inside1PryBarPlaced)           \
    X(shanty3Inside2CabinetOpen)            \
    X(shantyBeachChestOpen)                 \
    X(shantyBeachChestPuzzleSolved)         \
    X(shantyBeachVinesCut)                  \
    X(shantyCourtyardFastTravelClosed)      \
    X(silverFigurePlaced)                   \
    X(templeCourtFloorClueFound)            \
    X(templeCourtFloorDoorMoved)            \
    X(templeCourtPuzzle1Solved)             \
    X(templeCourtPuzzle2Solved)             \
    X(templeCourtWallHoleButtonPressed)     \
    X(templeCourtWallHoleClueFound)         \
    X(templeInside1Carving1Placed)          \
    X(templeInside1Carving2Placed)          \
    X(templeInside1Carving3Placed)          \
    X(templeInside1Carving4Placed)          \
    X(templeInside1Carving5Placed)          \
    X(templeInside1CarvingWaterGone)        \
    X(templeInside2ClueFound)               \
    X(templeInside2LightShown)              \
    X(templeInside2Mirror1Placed)           \
    X(templeInside2Mirror2Placed)           \
    X(templeInside2Mirror3Placed)           \
    X(templeInside2Mirror4Placed)           \
    X(templeInside2PlatformLifted)          \
    X(templeInside2StaffPlaced)             \
    X(templeOutsideDoorOpen)                \
    X(templeOutsideDoorPuzzleSolved)        \
    X(templeOutsideFastTravelClosed)        \
    X(templePoolCell1ClueFound)             \
    X(templePoolRoom1BouldersLifted)        \
    X(templePoolRoom1PuzzleButtonPushed)    \
    X(templePoolRoom1PuzzleSolved)          \
    X(templePoolRoom2ClueFound)             \
    X(templePoolRoom2Door1CubePlaced)       \
    X(templePoolRoom2Door1Lifted)           \
    X(templePoolRoom2Door1PuzzleSolved)     \
    X(templePoolRoom2Door2Lifted)           \
    X(templePoolRoom2Door2PuzzleSolved)     \
    X(templePoolRoom2Door2StarPlaced)       \
    X(templePoolRoom2Door3HexagonPlaced)    \
    X(templePoolRoom2Door3Lifted)           \
    X(templePoolRoom2Door3PuzzleSolved)     \
    X(templePoolRoom2FastTravelClosed)      \
    X(templeTopAltarDiamondPlaced)          \
    X(templeTopAltarDoorTopOpen)            \
    X(templeTopAltarPuzzleSolved)           \
    X(templeTopAltarShowingCutScene)        \
    X(templeTrail1Puzzle1Solved)            \
    X(templeTrail1Puzzle2Solved)            \
    X(templeTrail1SparksStopped)            \
    X(trail10CaveClueFound)                 \
    X(trail10VinesCut)                      \
    X(trail11FastTravelClosed)              \
    X(trail1LeftWingLifted)                 \
    X(trail1RightWingLifted)                \
    X(trail1Totem1AmuletPlaced)             \
    X(trail1Totem1PuzzleSolved)             \
    X(trail1Totem2AmuletPlaced)             \
    X(trail1Totem2PuzzleSolved)             \
    X(trail3TabletCubePlaced)               \
    X(trail3TabletPuzzleLifted)             \
    X(trail3TabletPuzzleSolved)             \
    X(trail4DoorOpen)                       \
    X(trail4DoorPuzzleSolved)               \
    X(trail5FastTravelClosed)               \
    X(trail5GrapplingPlaced)                \
    X(trail6ClueFound)                      \
    X(trail6TorchLit)                       \
    X(trail7HandlePlaced)                   \
    X(trail7HandleTurned)                   \
    X(trail7WallPuzzle1Hidden)              \
    X(trail7WallPuzzle1Solved)              \
    X(trail7WallPuzzle2Solved)              \
    X(trail9LadderPlaced)                   \
    X(villageDialClueFound)                 \
    X(villageDialPuzzle1Solved)             \
    X(villageDialPuzzle2Solved)             \
    X(villageStreamLiftingRocks)            \
    X(villageStreamRocksLifted)             \
    X(villageTrailBasketDown)               \
    X(villageTrailBasketMovingDown)         \
    X(villageTrailBasketMovingUp)           \
    X(villageTrailBasketUp)                 \
    X(villageTrailHandCrankPlaced)          \
    X(villageTrailHandCrankTurned)          \
    X(waterfallCave1BasketDown)             \
    X(waterfallCave1BasketMovingDown)       \
    X(waterfallCave1BasketMovingUp)         \
    X(waterfallCave1BasketShown)            \
    X(waterfallCave1BasketUp)               \
    X(waterfallCave1ClueFound)              \
    X(waterfallCave1WallPuzzleButtonPushed) \
    X(waterfallCave1WallPuzzleSolved)       \
    X(waterfallCave2TorchPlaced)            \
    X(waterfallCave3DoorOpen)               \
    X(waterfallCave3PuzzleMedallionPlaced)  \
    X(waterfallCave3PuzzleSolved)           \
    X(wellCave2BoxOpen)                     \
    X(wellCave2BoxPuzzleTile1Placed)        \
    X(wellCave2BoxPuzzleTile2Placed)        \
    X(wellCave2PuzzleSolved)                \
    X(wellRopePlaced)                       \
    X(wellTunnel1TorchLit)                  \
    X(wellTunnel1TorchPlaced)               \
    X(wellTunnel2BoardsTaken)
// clang-format on

namespace game {

// Wraps a pointer to constant text and nothing else, so it is passed by value and copied without
// allocating. Its constructors are constexpr, which lets struct flag below build the whole table
// at compile time. Outside code can copy a flag or make an empty one, but cannot turn a string of
// its own into a named one; text that comes as data has to go through flag::named.
class Flag {
public:
    // The empty flag: a field or argument that names none.
    constexpr Flag() = default;

    // Null-terminated text that lives as long as the program, as it is a string literal, so
    // callers may keep the pointer. steps() uses it as the key of the saved table.
    constexpr const char* name() const { return name_; }
    // Looking at the first character needs no null check, because name_ starts as an empty literal
    // and is otherwise set from a table row. A row is an identifier and so has at least one
    // character, which leaves the default-made Flag as the one empty value.
    constexpr bool empty() const { return name_[0] == '\0'; }
    // Compares the characters, not the pointers, because equal literals need not share an address.
    // The constant flag::trail4DoorOpen and its entry in flag::all come from two separate literals
    // and must still be equal. The compiler derives != from this operator.
    friend constexpr bool operator==(Flag a, Flag b) { return std::string_view(a.name_) == b.name_; }
    // Orders by character code, so digits come before capitals and capitals before small letters:
    // trail10CaveClueFound sorts before trail1LeftWingLifted, since '0' is below 'L'. The table's
    // rows keep this same order. From this operator the compiler supplies <, >, <= and >=, which
    // also lets a Flag be the key of an ordered map or set.
    friend constexpr auto operator<=>(Flag a, Flag b) { return std::string_view(a.name_) <=> b.name_; }

private:
    // Private so that only struct flag can make a named flag, and explicit so that a string does
    // not turn into one unasked. It stores the pointer without copying, so the text must outlive
    // the Flag; the literals produced by the table's macros do.
    constexpr explicit Flag(const char* name) : name_(name) {}
    // An empty literal rather than null: name_ is read without a check by empty() and both
    // comparisons, and building a string_view from a null pointer is undefined.
    const char* name_ = "";
    // Opens the constructor to the struct below. The word struct matters, as state.hpp declares a
    // function flag in the same namespace, and where both are visible the plain name means the
    // function. Before ::, as in flag::all, lookup passes over functions, so the two can share the
    // name.
    friend struct flag;
};

// A flag in a JSON value is its saved key.
template <class BasicJson>
void to_json(BasicJson& j, Flag f) {
    // Stores the text as a JSON string; the empty flag becomes an empty string. The nlohmann
    // library finds this function by argument-dependent lookup, so it must stay in Flag's
    // namespace. As a template on the JSON type it needs no JSON include here. A string read back
    // may name no flag, so the way back is flag::named with its optional result.
    j = f.name();
}

// The flags by name, and all of them in the table's order.
struct flag {
// The # operator turns a row into its own text, so the C++ name and the saved key cannot drift
// apart: the row trail6TorchLit becomes a Flag trail6TorchLit holding "trail6TorchLit". Renaming a
// row therefore renames the key, and a value saved under the old key no longer answers to the
// flag. The helper macro is undefined after each use because the next one defines it anew.
#define EMBERWAKE_FLAG(name) static constexpr Flag name{#name};
    // A row given twice would declare the same member twice and fail to build, so the keys are
    // unique. A row also cannot be called count, all or named, which are members of this struct.
    EMBERWAKE_STEP_FLAGS(EMBERWAKE_FLAG)
#undef EMBERWAKE_FLAG

#define EMBERWAKE_FLAG(name) +1
    static constexpr size_t count = 0 EMBERWAKE_STEP_FLAGS(EMBERWAKE_FLAG);
#undef EMBERWAKE_FLAG
    // Sized by hand: deducing the size of so long a list passes some compilers' nesting limit.
#define EMBERWAKE_FLAG(name) Flag{#name},
    // The size and the list expand from the same rows, so each slot gets a named flag: two rows
    // would give 0 +1 +1, or 2, and two entries. With a larger size the slots left over would hold
    // empty flags at the end, which sort before any name and would upset the search in named();
    // with a smaller size the build fails. The comma after the last entry is allowed in a braced
    // list.
    static constexpr std::array<Flag, count> all = {EMBERWAKE_STEP_FLAGS(EMBERWAKE_FLAG)};
#undef EMBERWAKE_FLAG

    // The declared flag of that name, for a name that comes as data (a saved key, a table row);
    // none for any other name.
    static constexpr std::optional<Flag> named(std::string_view name) {
        // Finds the first flag whose name is not below the one sought, halving the range at each
        // step. The lambda takes the element first and the sought text second, as lower_bound
        // passes them, and comparing with a string_view compares characters rather than addresses.
        // A row out of order would still build, yet the search could step past it and report a
        // declared flag as unknown.
        const auto* at = std::lower_bound(all.begin(), all.end(), name,
                                          [](Flag f, std::string_view n) { return f.name() < n; });
        // lower_bound gives a place, not a match, so both tests are needed, the end test first
        // because end() must not be read. "trail4Door" lands on trail4DoorOpen and is turned down
        // as unequal; "zzz" sorts after the last row and lands on end(). An empty name lands on
        // the first row and is turned down too.
        if (at == all.end() || at->name() != name) return std::nullopt;
        // The copy points at the table's own literal, not at the caller's text, so it stays valid
        // after the string passed in is gone.
        return *at;
    }
};

}  // namespace game
