/*
 * Holds the table of the maker's pages and carries out a tap on one of them. The table is created
 * at the first call and then lasts until the program ends, so callers may keep references to its
 * entries.
 */
#include "game/ui/maker_links.hpp"

#include "game/game.hpp"

namespace game {

const std::array<MakerLink, 7>& makerLinks() {
    // The order matters: kSocialLinks counts from the front, so an entry inserted among the first
    // four changes which links the shorter rows show.
    static const std::array<MakerLink, 7> links = {{
        {"images/buttons/btn_facebook.png", "btnFacebook", EMBERWAKE_LINK_FACEBOOK, "Pressed Facebook button"},
        {"images/buttons/btn_twitter.png", "btnTwitter", EMBERWAKE_LINK_TWITTER, "Pressed Twitter button"},
        {"images/buttons/btn_instagram.png", "btnInstagram", EMBERWAKE_LINK_INSTAGRAM, "Pressed Instagram button"},
        {"images/buttons/btn_youtube.png", "btnYoutube", EMBERWAKE_LINK_YOUTUBE, "Pressed Youtube button"},
        {"images/buttons/btn_tiktok.png", "btnTiktok", EMBERWAKE_LINK_TIKTOK, "Pressed Tiktok button"},
        {"images/buttons/btn_bluesky.png", "btnBluesky", EMBERWAKE_LINK_BLUESKY, "Pressed Bluesky button"},
        {"images/buttons/btn_newsletter.png", "btnNewsletter", EMBERWAKE_LINK_NEWSLETTER, "Pressed Newsletter button"},
    }};
    return links;
}

void openMakerLink(Game& g, const MakerLink& link, const std::string& category) {
    g.core.playSoundFX("menuButtonClick", 0, 1);
    g.analytics.logEvent(category, link.action);
    g.engine.native.openURL(link.url);
}

}  // namespace game
