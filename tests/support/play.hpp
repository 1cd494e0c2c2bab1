#pragma once
// Steps of play that the world-scene tests share: seeding the saved tables, entering a scene,
// selecting an item the player's way, and reading what the game shows, plays and saves.
#include <string>
#include <vector>

#include "tests/support/game_harness.hpp"

namespace testing_support {

using Json = nlohmann::json;

// ---- the saved tables ----

// A game whose saved steps and satchel are these (and its settings, when given).
GameOptions seeded(Json steps = Json::object(), Json items = Json::array(), Json settings = nullptr);
// The same game again, from the files the last one saved: a restart of the app.
GameOptions restartFrom(const GameHarness& h);
// Whether the saved satchel holds the item.
bool holds(const GameHarness& h, const std::string& item);
// Whether the saved steps have the flag set.
bool savedFlag(const GameHarness& h, const std::string& flag);
bool savedFlag(const GameHarness& h, game::Flag flag);
// A game on a window of this size, in the desktop edition or the touch one.
GameOptions onWindow(int width, int height, bool desktop);
// The same game with no network: the new-game notice request fails at once.
GameOptions offline(GameOptions o = {});

// ---- moving about ----

// Enters a scene at once, as Continue would, and lets its first frames run.
void enterSettled(GameHarness& h, const std::string& scene, double ms = 50);
// The way the player picks an item: the satchel opened by its button (unless it is open),
// turned to the item's page, and the thumbnail tapped. The drawer is given `openMs` to rise.
// The button is waited for while the HUD comes in; when it does not show, or something else
// takes its tap, the test fails fatally, naming the item and what is in the way.
void selectItem(GameHarness& h, const std::string& id, double openMs = 300);
// Selects the item the player's way, taps it on the stage there and lets `thenMs` run.
void useItem(GameHarness& h, const std::string& id, double x, double y, double thenMs = 0);

// ---- what the game shows ----

std::string messageText(GameHarness& h);
bool messageShown(GameHarness& h);
// One of the three stock wrong-item texts.
bool wrongItemText(const std::string& text);
// -1 when there is no object of that name.
double alphaOf(GameHarness& h, const std::string& name);
bool takesTouches(GameHarness& h, const std::string& name);
double rotationOf(GameHarness& h, const std::string& name);
// An object of a scene's current view (the HUD and other scenes may use the same names); null
// when the scene has no view.
engine::ObjRef inScene(GameHarness& h, const std::string& scene, const std::string& name);
// Taps an object of a scene's current view; false when it is not there or not on stage.
bool tapInScene(GameHarness& h, const std::string& scene, const std::string& name);
// An object of the main menu by name (the HUD has a settings button of the same name); null
// when the menu is not built.
engine::ObjRef inMenu(GameHarness& h, const std::string& name);
// A text of the game's language by its key.
std::string langText(GameHarness& h, const std::string& key);
// Where a digit reel's strip stands (reels numbered from 1).
double reelStripY(GameHarness& h, int reel);
// What a store link opens for a game key, asked of the store links directly ("" when nothing).
std::string pageOf(GameHarness& h, const std::string& key);
// Scene changes behind the black curtain, each counted once when the curtain is full.
int curtainChanges(GameHarness& h);
// A zoom grows the scene's view linearly over 1200 ms toward its fixed point; part way
// through, its scale and offset must agree with the given point and factor.
void expectZoom(GameHarness& h, const std::string& scene, double x, double y, double factor);
// A plain fade (400 ms out, 400 ms in): still in `from` at 300 ms, in `to` at 500 ms.
void expectFade(GameHarness& h, const std::string& from, const std::string& to);
// A zoom: still in `from` half way (with the view grown as expectZoom says), in `to` at 900 ms.
void expectZoomTo(GameHarness& h, const std::string& from, const std::string& to, double x, double y, double factor);

// Enters each scene of a new game in turn, takes its screenshot (kept in $EMBERWAKE_SHOTS when
// set, for a look by eye) and expects a picture over most of the middle of the stage.
void expectEveryScenePaints(const std::vector<std::string>& scenes);

// ---- what the game plays ----

// The file name an effect key plays.
std::string effectFile(const std::string& key);
// The volume of the channel playing an effect, -1 when it is not playing.
double effectVolume(GameHarness& h, const std::string& key);
// The channel playing an effect, 0 when none.
int effectChannel(GameHarness& h, const std::string& key);
// How many channels play an effect.
int effectCount(GameHarness& h, const std::string& key);
// The effect plays at the default sound volume (0.75) times the factor, at most 1.
void expectEffect(GameHarness& h, const std::string& key, double factor);
// Advances frame by frame and counts the starts of the main soundtrack (channel 2): a start
// from silence, or a restart that drops a playing track back to the beginning of its fade-in.
int mainStarts(GameHarness& h, double ms);

}  // namespace testing_support
