// The second temple hall: four mirrors and the staff carry the light that the altar sends down;
// once the beam reaches the staff the platform under it lifts with the skull medallion. Stage 2
// of the altar light cut scene plays here.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/shifted_content.hpp"
#include "game/scenes/kit/cut_scene.hpp"
#include "game/scenes/kit/light_beam.hpp"
#include "game/scenes/kit/rumble_reveal.hpp"

namespace game {
namespace {

// Collects four mirrors and a staff in their holders, draws the light beam that they carry, and
// raises the platform when the beam is whole. Taps on the brackets and on the slot end in
// placed(), which redraws the beam and then runs liftTest; onFirstDid runs the same test for a
// player who enters with nothing left to place. The step flags are the shared state: the beam is
// given them as its holders, and the bound function uses them to restore the picture. During the
// cut scene the light comes in through onDidShow.
struct Bracket {
    double x, y, mirrorX, mirrorY;
};
// Bracket b is entry b - 1: 1 and 2 are the upper left and right, 3 and 4 the lower left and
// right. The first pair of numbers centres the touch area, the second the mirror's picture.
const Bracket kBrackets[] = {{200, 148, 213, 144}, {825, 148, 816, 144}, {200, 388, 213, 393}, {825, 388, 816, 392}};
// A mirror fits whichever bracket is free, so the flags and the pictures go by bracket and the
// mirror's own number is not kept.
const std::vector<std::string> kMirrors = {"mirror_1", "mirror_2", "mirror_3", "mirror_4"};

constexpr Flag kMirrorPlaced[] = {flag::templeInside2Mirror1Placed, flag::templeInside2Mirror2Placed, flag::templeInside2Mirror3Placed, flag::templeInside2Mirror4Placed};
// The mirror on bracket 1..4.
Flag mirrorFlag(int bracket) { return kMirrorPlaced[bracket - 1]; }

class TempleInside2 : public kit::WorldScene {
public:
    explicit TempleInside2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "temple_inside_2"}) {}

private:
    void build() override {
        auto* c = kit::shiftedContent(*this, 20);
        picture(scenePath(), screen().centerX, screen().centerY, c)->name = "background";
        for (int b = 1; b <= 4; ++b)
            mirrors_[b - 1] = overlay(objectPath("mirror_" + std::to_string(b)), kBrackets[b - 1].mirrorX, kBrackets[b - 1].mirrorY,
                                      mirrorFlag(b), c);
        // The beam runs from bracket 3 to bracket 4, 1, 2 and on to the staff.
        beam_ = std::make_unique<kit::LightBeam>(
            *this,
            kit::LightBeamSpec{.holders = {mirrorFlag(3), mirrorFlag(4), mirrorFlag(1), mirrorFlag(2), flag::templeInside2StaffPlaced},
                               .at = {{340, 249}, {565, 376}, {450, 235}, {572, 141}, {450, 224}},
                               .litFlag = flag::templeInside2LightShown,
                               .prefix = objectPath("light_", "")},
            c);
        // The stone and the medallion come before the slot mask, which hides their lower position,
        // and the staff comes after it and stands in front. Changing this order would change what
        // the slot covers.
        stone_ = picture(objectPath("stone_bottom", ".png"), 512, 485, c);
        medallion_ = shownUntil(objectPath("medallion"), 510, 520, flag::itemSkullMedallionTaken, c);
        picture(objectPath("slot_mask", ".png"), 512, 516, c);
        staff_ = overlay(objectPath("staff", ".png"), 513, 307, flag::templeInside2StaffPlaced, c);
        staffGlow_ = hidden(objectPath("staff_glow", ".png"), {511, 212}, c);
        pickup({.item = "grappling", .x = 117, .y = 499, .takeText = "takeGrappling", .takenFlag = flag::itemGrapplingTaken, .parent = c});

        // Gathers the touch areas that are handed to the cut scene stage below, so the list has to
        // be filled before the stage is made.
        std::vector<engine::ObjRef> off;
        // One area with two uses: while the platform is down a tap goes to tapSlot, and after the
        // lift it zooms to the medallion.
        off.push_back(doorway({.x = 512, .y = 460, .w = 230, .h = 100, .name = "slot",
                               .ways = {{.move = kit::Move::Zoom, .target = "scenes.temple_inside_2_platform_slot", .zoomX = 512,
                                         .zoomY = 468, .openWhen = {flag::templeInside2PlatformLifted}}},
                               .whenShut = [this] { tapSlot(); }},
                              c));
        // Speaks while the staff stands there without light; at other times the tap has no effect.
        off.push_back(hotspot(514, 280, 120, 260, [this] {
            if (step(flag::templeInside2StaffPlaced) && !step(flag::templeInside2LightShown)) say("templeInside2Staff");
        }, {}, c));
        off.push_back(exit({.x = 960, .y = 350, .w = 130, .h = 560, .move = kit::Move::SlideLeft, .target = "scenes.temple_inside_1"}, c));
        off.push_back(exit({.x = 60, .y = 250, .w = 110, .h = 120, .move = kit::Move::Zoom, .target = "scenes.temple_inside_2_clue",
                            .zoomX = 130, .zoomY = 255, .name = "clueSpot"},
                           c));
        for (int b = 1; b <= 4; ++b) {
            off.push_back(hotspot(kBrackets[b - 1].x, kBrackets[b - 1].y, 100, 100, [this, b] { tapBracket(b); }, {}, c));
            off.back()->name = "bracket" + std::to_string(b);
        }

        rumble_ = std::make_unique<kit::RumbleReveal>(*this);
        stage_ = std::make_unique<kit::CutSceneStage>(
            *this, kit::StageSpec{.protocol = &kit::altarLightCutScene(), .doneFlag = flag::templeInside2LightShown, .off = off});
        // A raised platform gets its end positions at once and its beam stays undrawn, since the
        // lift faded the beam out. These three heights must match the targets in liftTest, or the
        // objects would jump on the next entry.
        bind([this] {
            if (step(flag::templeInside2PlatformLifted)) {
                staff_->y = 262;
                stone_->y = 440;
                medallion_->y = 475;
            } else {
                beam_->refresh();
            }
        });
    }

    std::shared_ptr<engine::Image> hidden(const std::string& path, engine::Point at, engine::Group* c) {
        auto p = picture(path, at.x, at.y, c);
        p->alpha = 0;
        return p;
    }

    // Does nothing if the platform is already up or the beam is not whole, so it can be called
    // after each placement and on entry.
    void liftTest() {
        if (step(flag::templeInside2PlatformLifted) || !beam_->whole()) return;
        // The glow comes up in 750 ms and fades over the next 1000 ms. The beam fades from 750 to
        // 1500 ms, and the rise starts as it ends, together with the stone's sound.
        std::vector<kit::RumbleMove> moves = {{staffGlow_, {.time = 750, .alpha = 1}},
                                              {staffGlow_, {.time = 1000, .delay = 750, .alpha = 0}}};
        for (const auto& light : beam_->pictures()) moves.push_back({light, {.time = 750, .delay = 750, .alpha = 0}});
        // The three objects rise by the same 45 pixels, 485 to 440, 307 to 262 and 520 to 475, and
        // so move as one piece between 1500 and 3500 ms.
        for (auto [object, y] : {std::pair{stone_, 440.0}, std::pair{staff_, 262.0}, std::pair{medallion_, 475.0}})
            moves.push_back({object, {.time = 2000, .delay = 1500, .y = y}});
        rumble_->start({.flag = flag::templeInside2PlatformLifted,
                        .delay = 500,
                        .sounds = {{0, "flashSound1", 1}, {1500, "stoneSlidesDown", 1}},
                        .moves = moves});
    }

    // Call this after the flag of the new piece is set, because the beam works from those flags.
    // The refresh comes first so that the pictures which liftTest fades are up to date.
    void placed() {
        beam_->refresh();
        liftTest();
    }

    // An occupied bracket answers before the selected item is looked at, so a second mirror stays
    // with the player. With mirror_1 selected, a tap on free bracket 3 uses up mirror_1, shows
    // mirrors_[2] and sets the flag of bracket 3.
    void tapBracket(int b) {
        if (step(flag::templeInside2PlatformLifted)) return;
        if (step(mirrorFlag(b))) return say("templeInside2Mirror");
        const std::string item = selected();
        if (std::find(kMirrors.begin(), kMirrors.end(), item) != kMirrors.end()) {
            take(item);
            play("placePryBar", 0.5);
            mirrors_[b - 1]->alpha = 1;
            setStep(mirrorFlag(b));
            return placed();
        }
        if (!item.empty()) return wrongItem();
        say("templeInside2Bracket");
    }

    // The slot before the platform has risen.
    void tapSlot() {
        const std::string item = selected();
        if (item == "staff") {
            take(item);
            play("placePryBar", 0.8);
            staff_->alpha = 1;
            setStep(flag::templeInside2StaffPlaced);
            return placed();
        }
        if (!item.empty()) return wrongItem();
        say("templeInside2Slot");
    }

    // Entered with everything in place and the light come, the platform lifts 500 ms after the show.
    void onFirstDid() override { liftTest(); }

    // Stage 2: the light arrives along the first segment.
    void onDidShow() override {
        // An ordinary visit stops here; the light arrives this way only while the cut scene is
        // playing.
        if (!stage_->playing()) return;
        later(800, {.tables = [this] { play("flashSound1", 1); },
                    .view = [this] { beam_->arrive(1000); }});
    }

    // Indexed by bracket number minus one.
    std::array<std::shared_ptr<engine::Image>, 4> mirrors_;
    std::unique_ptr<kit::LightBeam> beam_;
    std::shared_ptr<engine::Image> stone_, medallion_, staff_, staffGlow_;
    std::unique_ptr<kit::RumbleReveal> rumble_;
    std::unique_ptr<kit::CutSceneStage> stage_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_inside_2", TempleInside2);

}  // namespace game
