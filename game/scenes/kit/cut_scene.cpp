#include "game/scenes/kit/cut_scene.hpp"

#include <algorithm>

#include "game/scenes/kit/tablet.hpp"
#include "game/scenes/kit/reach.hpp"

namespace game::kit {

const CutSceneProtocol& streamCutScene() {
    static const CutSceneProtocol p = [] {
        CutSceneProtocol q{.returnKey = "villageStreamCutSceneCurrentScene",
                           .pendingFlag = flag::villageStreamLiftingRocks,
                           .doneFlag = flag::villageStreamRocksLifted,
                           // A stream that cannot tell where the player came from stays where it
                           // is: the stage fades to itself and shows again as an ordinary visit.
                           .fallback = "scenes.village_stream"};
        for (const auto& m : tabletMembers()) {
            q.senders.push_back(m.slot());
            q.set.push_back(m.placedFlag);
        }
        return q;
    }();
    return p;
}

const CutSceneProtocol& altarLightCutScene() {
    static const CutSceneProtocol p{
        .returnKey = "templeAltarCutSceneCurrentScene",
        .pendingFlag = flag::templeTopAltarShowingCutScene,
        .doneFlag = flag::templeInside2LightShown,
        .senders = {"scenes.temple_pool_cell_1", "scenes.temple_pool_cell_2", "scenes.temple_pool_cell_3",
                    "scenes.temple_top_altar"},
        .fallback = "scenes.temple_inside_2",
        .set = {flag::templeTopAltarDiamondPlaced, flag::goldFigurePlaced, flag::obsidianFigurePlaced, flag::silverFigurePlaced}};
    return p;
}

namespace {

// The sender's scene id; one that is no sender of the protocol reads as its fallback.
Slot<std::string> sender(const CutSceneProtocol& p) {
    return {p.returnKey, p.fallback, [senders = p.senders](const Json& saved, const std::string&) -> std::optional<std::string> {
                if (!saved.is_string()) return std::nullopt;
                std::string id = saved.get<std::string>();
                if (std::find(senders.begin(), senders.end(), id) == senders.end()) return std::nullopt;
                return id;
            }};
}

}  // namespace

std::string returnScene(const Game& g, const CutSceneProtocol& p) { return sender(p).read(g.settings); }

SenderSpec tabletSlotSender() { return {.protocol = &streamCutScene(), .stage = "scenes.village_stream"}; }

SenderSpec poolCellSender(std::vector<engine::ObjRef> off) {
    return {.protocol = &altarLightCutScene(), .stage = "scenes.temple_top_altar", .off = std::move(off)};
}

SenderSpec altarSender(std::vector<engine::ObjRef> off) {
    // The altar lets its own placement run, then shows itself again straight through the scene
    // manager (no curtain), so that its show plays the first stage.
    return {.protocol = &altarLightCutScene(),
            .stage = "scenes.temple_top_altar",
            .pause = 5000,
            .direct = true,
            .off = std::move(off)};
}

StageSpec streamStage(std::vector<engine::ObjRef> off) {
    return {.protocol = &streamCutScene(), .doneFlag = flag::villageStreamRocksLifted, .unlessDone = true, .off = std::move(off)};
}

StageSpec altarStage1(std::vector<engine::ObjRef> off) {
    return {.protocol = &altarLightCutScene(), .clearsPending = false, .next = "scenes.temple_inside_2", .off = std::move(off)};
}

StageSpec altarStage2(std::vector<engine::ObjRef> off) {
    return {.protocol = &altarLightCutScene(), .doneFlag = flag::templeInside2LightShown, .off = std::move(off)};
}

// ---------------------------------------------------------------- sender

CutSceneSender::CutSceneSender(WorldScene& s, SenderSpec spec) : s_(s), spec_(std::move(spec)) {}

bool CutSceneSender::sendIfComplete() {
    const CutSceneProtocol& p = *spec_.protocol;
    if (sent_ || s_.step(p.pendingFlag) || s_.step(p.doneFlag)) return false;
    if (!std::all_of(p.set.begin(), p.set.end(), [this](Flag f) { return s_.step(f); })) return false;
    sent_ = true;
    for (auto& o : spec_.off)
        if (o) o->isHitTestable = false;
    s_.save(sender(p), s_.sceneId());
    s_.setStep(p.pendingFlag);
    s_.hideHud();
    if (s_.backButton()) s_.backButton()->alpha = 0;
    // The way to the stage is part of the send: it follows also when the player has left the
    // sender during the pause (the back key still works then).
    WorldScene* s = &s_;
    const SenderSpec spec = spec_;
    s_.later(spec_.pause, {.tables = [s, spec] {
                 if (spec.direct) reach(*s).engine.scenes.gotoScene(spec.stage);
                 else s->fadeTo(spec.stage, spec.fadeMs);
             }});
    return true;
}

// ---------------------------------------------------------------- stage

CutSceneStage::CutSceneStage(WorldScene& s, StageSpec spec) : s_(s), spec_(std::move(spec)) {
    s.bindDid([this] { play(); });
}

bool CutSceneStage::due() const {
    if (!s_.step(spec_.protocol->pendingFlag)) return false;
    return !(spec_.unlessDone && !spec_.doneFlag.empty() && s_.step(spec_.doneFlag));
}

void CutSceneStage::play() {
    if (playing_ || !due()) return;
    playing_ = true;
    for (auto& o : spec_.off)
        if (o) o->isHitTestable = false;
    const CutSceneProtocol& p = *spec_.protocol;
    std::vector<std::pair<Flag, bool>> steps;
    if (spec_.clearsPending) steps.emplace_back(p.pendingFlag, false);
    if (!spec_.doneFlag.empty()) steps.emplace_back(spec_.doneFlag, true);
    if (!steps.empty()) s_.setSteps(steps);
    s_.withoutHud();
    WorldScene* s = &s_;
    const std::string next = spec_.next.empty() ? returnScene(reach(s_), p) : spec_.next;
    const double fadeMs = spec_.fadeMs;
    s_.later(spec_.endMs, {.tables = [s, next, fadeMs] { s->fadeTo(next, fadeMs); }});
}

}  // namespace game::kit
