#pragma once
// The maker's pages that the main menu, the credits and the thank-you screen link to: the
// social pages first, then the newsletter.
#include <array>
#include <string>

namespace game {

class Game;

struct MakerLink {
    const char* picture;
    const char* name;
    const char* url;
    const char* action;  // the analytics action of a tap
};

// Facebook, Twitter, Instagram, YouTube, TikTok, Bluesky and the newsletter; the credits and
// the thank-you screen show the first four.
const std::array<MakerLink, 7>& makerLinks();
inline constexpr size_t kSocialLinks = 4;

// A tap on one: the click, the screen's analytics event, the page.
void openMakerLink(Game& g, const MakerLink& link, const std::string& category);

}  // namespace game
