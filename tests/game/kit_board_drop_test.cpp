// The board drop on a fixture scene: the delay, the give and the slide of each kind of board,
// one drop per visit, leaving mid-drop, and the board gone on every later entry.
#include <gtest/gtest.h>

#include "game/scenes/kit/board_drop.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::BoardDrop;
using game::kit::BoardDropSpec;

namespace {

// What a test keeps from the scene. The builder in enterWith refills drop and board whenever it
// runs, so after a second entry board is the one in use, while the two counters carry on across
// entries.
struct Probe {
    BoardDrop* drop = nullptr;
    std::shared_ptr<engine::Group> board;
    int followUps = 0;
    int given = 0;
};

// A group board at (x, y) holding one picture; a tap on the picture is counted.
void enterWith(GameHarness& h, Probe& p, BoardDropSpec spec, double x, double y, int* taps = nullptr) {
    // The builder can run again after this call returns, so the spec and the position are copied
    // into it. p and taps are reached by address and have to stay alive while the test drives the
    // scene.
    enterFixture(h, [&p, spec, x, y, taps](Family& f) {
        p.board = f.display().newGroup(&f.content());
        p.board->name = "board";
        p.board->x = x;
        p.board->y = y;
        // Taking the board's position off keeps the picture at the screen centre wherever the
        // board stands: a board at (506, 387) holds it at (6, -3), which adds up to (512, 384).
        auto pic = f.picture("bg.jpg", 512 - x, 384 - y, p.board.get());
        if (taps)
            pic->addTouchListener([taps](engine::TouchEvent& e) {
                // Counting only the Began phase makes one tap count once, whatever phases follow
                // it.
                if (e.phase == engine::Phase::Began) ++*taps;
                return true;
            });
        // The captured spec is const inside this lambda, so the counting callbacks go on a copy.
        auto s = spec;
        s.followUp = [&p] { ++p.followUps; };
        s.onGiven = [&p] { ++p.given; };
        p.drop = &f.make<BoardDrop>(f, p.board, s);
    });
}

TEST(KitBoardDrop, EachRowWaitsGivesAndSlides) {
    struct Case {
        const char* name;
        double x, y;  // where the board stands
        BoardDropSpec spec;
        // Where the give leaves the board. It is written out because a spec may leave giveX unset;
        // the two door rows do, and their boards must keep the x they started with.
        double givenX, givenY;
    };
    const Case cases[] = {
        {"an amulet door at the centre", 512, 384,
         {.delay = 500, .sound = "slideWoodDoors", .soundFactor = 0.5, .giveY = 394, .endY = 889, .slideMs = 2000}, 512, 394},
        {"the cover door, at once", 506, 387,
         {.sound = "stoneSlidesDown", .giveY = 390, .endY = 827, .slideMs = 2000}, 506, 390},
        {"a board group at the corner", 0, 0,
         {.delay = 2200, .sound = "stoneSlidesDown", .giveX = 10, .giveY = 10, .endY = 450, .slideMs = 2000}, 10, 10},
        {"the top tree board", 0, 0,
         {.delay = 600, .sound = "slideWoodDoors", .giveX = 10, .giveY = 10, .endY = 768, .slideMs = 2500}, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(seeded());
        Probe p;
        enterWith(h, p, c.spec, c.x, c.y);
        p.drop->start();
        if (c.spec.delay > 0) {
            // Stopping 20 ms short of the delay shows that neither the sound nor the give starts
            // early.
            h.advance(c.spec.delay - 20);
            EXPECT_EQ(effectCount(h, c.spec.sound), 0);
            EXPECT_EQ(p.board->xScale, 1);
            h.advance(20);
        }
        h.advance(150);
        expectEffect(h, c.spec.sound, c.spec.soundFactor);
        EXPECT_NEAR(p.board->xScale, 0.99, 0.002);
        h.advance(170);
        EXPECT_EQ(p.board->xScale, 0.98);
        EXPECT_EQ(p.board->yScale, 0.98);
        EXPECT_NEAR(p.board->x, c.givenX, 1e-9);
        EXPECT_EQ(p.given, 1);
        // The numbers fit a give of 300 ms: 320 ms have passed, so the slide is 20 ms old and this
        // lands on its middle. In the first row y runs from 394 to 889, so about 641 is expected.
        h.advance(c.spec.slideMs / 2 - 20);
        EXPECT_NEAR(p.board->y, (c.givenY + c.spec.endY) / 2, 15);
        EXPECT_EQ(p.followUps, 0);
        // This ends 40 ms past the slide, and only then may followUp have run.
        h.advance(c.spec.slideMs / 2 + 40);
        EXPECT_EQ(p.board->y, c.spec.endY);
        EXPECT_NEAR(p.board->x, c.givenX, 1e-9);
        EXPECT_EQ(p.followUps, 1);
        EXPECT_EQ(p.board->alpha, 1);  // left where it slid, not hidden
    }
}

TEST(KitBoardDrop, ASecondStartDoesNotDropTheBoardAgain) {
    GameHarness h(seeded());
    Probe p;
    enterWith(h, p, {.sound = "stoneSlidesDown", .giveY = 390, .endY = 827, .slideMs = 2000}, 506, 387);
    p.drop->start();
    // The second start comes mid-slide. A drop begun again here would still be moving at 2500 ms,
    // and given would read 2.
    h.advance(1000);
    p.drop->start();
    h.advance(1500);
    EXPECT_EQ(p.board->y, 827);
    EXPECT_EQ(p.followUps, 1);
    EXPECT_EQ(p.given, 1);
}

TEST(KitBoardDrop, TheBoardTakesTapsWhileItMovesAndIsGoneOnEveryLaterEntry) {
    GameHarness h(seeded());
    Probe p;
    int taps = 0;
    BoardDropSpec spec{.goneWhen = game::flag::wellTunnel2BoardsTaken, .sound = "stoneSlidesDown", .giveX = 10, .giveY = 10, .endY = 827, .slideMs = 3000};
    enterWith(h, p, spec, 0, 0, &taps);
    // The flag set during the visit does not hide the board at once, as the tap at 400 ms still
    // counts; it takes effect on the next entry.
    h.game().steps["wellTunnel2BoardsTaken"] = true;  // the member saves its flag first
    p.drop->start();
    h.advance(400);
    // By now the board is roughly 37 below its starting place, so the tap is moved down with it.
    h.tap(512, 384 + 40);
    EXPECT_EQ(taps, 1);
    h.key("back");  // mid-drop
    h.advance(1000);
    EXPECT_EQ(p.followUps, 0);
    h.enter(kScene);
    h.advance(50);
    // The board is hidden at its starting place instead of shown where the slide would have ended,
    // and while hidden it lets the tap below go uncounted.
    EXPECT_EQ(p.board->alpha, 0);
    EXPECT_EQ(p.board->y, 0);
    EXPECT_EQ(effectCount(h, "stoneSlidesDown"), 0);
    h.tap(512, 384);
    EXPECT_EQ(taps, 1);
}

TEST(KitBoardDrop, AJoltGivesAndComesStraightBack) {
    GameHarness h(seeded());
    Probe p;
    enterWith(h, p, {}, 0, 0);
    // jolt is static and needs only a scene and a board, so the drop built by enterWith is never
    // started.
    BoardDrop::jolt(*static_cast<game::kit::WorldScene*>(h.engine().scenes.getScene(kScene)), p.board, 10, 10);
    h.advance(50);
    EXPECT_NEAR(p.board->x, 5, 1.5);
    EXPECT_NEAR(p.board->xScale, 0.99, 0.003);
    h.advance(170);
    EXPECT_EQ(p.board->x, 0);
    EXPECT_EQ(p.board->xScale, 1);
}

}  // namespace
