#pragma once
// The remote cut scenes. A scene that completes a set is the sender: it stores its own id,
// raises the protocol's pending flag, hides the HUD and after a pause hands the player to a
// stage. A stage plays without input or HUD and then returns to the stored sender.
//
// The stream cut scene: senders scenes.trail_3_tablet_slot, scenes.beach_2_tablet_slot and
// scenes.pond_1_tablet_slot; its stage scenes.village_stream.
// The altar light cut scene: senders scenes.temple_pool_cell_1, scenes.temple_pool_cell_2,
// scenes.temple_pool_cell_3 and scenes.temple_top_altar; stage 1 scenes.temple_top_altar,
// stage 2 scenes.temple_inside_2.
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct CutSceneProtocol {
    std::string returnKey;             // settings entry: the sender's scene id
    Flag pendingFlag;                  // set by the sender: the cut scene is under way
    Flag doneFlag;                     // set by the last stage: the cut scene has played
    std::vector<std::string> senders;  // the only scenes a stage returns to
    std::string fallback;              // where a stage returns when the stored id is none of them
    std::vector<Flag> set;             // the flags whose completion sends
};

const CutSceneProtocol& streamCutScene();
const CutSceneProtocol& altarLightCutScene();

// The scene a stage returns to: the stored sender, or the protocol's fallback when the stored
// value is damaged or names another scene.
std::string returnScene(const Game& g, const CutSceneProtocol& p);

struct SenderSpec {
    const CutSceneProtocol* protocol = nullptr;
    std::string stage;                 // where the pause leads
    double pause = 1500;
    double fadeMs = 650;
    bool direct = false;               // no fade: the scene manager changes straight to the stage
                                       // (the altar shows itself again)
    std::vector<engine::ObjRef> off;   // hotspots that stop taking touches at the send
};

class CutSceneSender {
public:
    CutSceneSender(WorldScene& s, SenderSpec spec);
    // Sends when every flag of the protocol's set is on; call right after the scene's own flag
    // is saved. Sends at most once: never again while the cut scene is pending or once it has
    // played. True when it sent.
    bool sendIfComplete();
    bool sent() const { return sent_; }

private:
    WorldScene& s_;
    SenderSpec spec_;
    bool sent_ = false;
};

struct StageSpec {
    const CutSceneProtocol* protocol = nullptr;
    Flag doneFlag;                     // set as the stage begins ("" : none)
    bool unlessDone = false;           // the stage plays only while doneFlag is still off
    bool clearsPending = true;         // false: a first stage that leaves the cut scene pending
    std::string next;                  // "" : back to the stored sender
    double endMs = 4000;
    double fadeMs = 650;
    std::vector<engine::ObjRef> off;   // hotspots that take no touches while it plays
};

class CutSceneStage {
public:
    // The stage plays by itself in every show "did" of the scene while it is due (after the
    // touches are on, before the scene's own onDidShow, which can ask playing()).
    CutSceneStage(WorldScene& s, StageSpec spec);
    // Whether the stage is due: the pending flag is on (and, with unlessDone, doneFlag is off).
    bool due() const;
    bool playing() const { return playing_; }

private:
    // Input off, HUD hidden, the flags saved before anything moves, and the way on after endMs
    // (which runs even if the view has gone).
    void play();
    WorldScene& s_;
    StageSpec spec_;
    bool playing_ = false;
};

// The members' own values; `off` are the scene's hotspots that the send or the stage turns off.
SenderSpec tabletSlotSender();                               // the three tablet slots
SenderSpec poolCellSender(std::vector<engine::ObjRef> off);  // the three pool cells
SenderSpec altarSender(std::vector<engine::ObjRef> off);     // the roof altar: itself again after 5000 ms
StageSpec streamStage(std::vector<engine::ObjRef> off);      // scenes.village_stream
StageSpec altarStage1(std::vector<engine::ObjRef> off);      // scenes.temple_top_altar
StageSpec altarStage2(std::vector<engine::ObjRef> off);      // scenes.temple_inside_2

}  // namespace game::kit
