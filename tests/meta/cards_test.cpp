/*
 * Checks the card list parser on a deliberately untidy text, then checks the shipped data files
 * against the code that depends on them. The shipped tests guard rules that span several tables:
 * portraits, fighter packs and texts in both languages have to fit the cards and products in use.
 */
#include "base/assets.h"
#include "base/log.h"
#include "core/scoped_asset_texts.h"
#include "meta/cards/cards_database.h"
#include "meta/retention/retention_tables.h"
#include "meta/shop/shop_catalog.h"
#include <gtest/gtest.h>
#include <set>

namespace Kestrava::Scouting {

namespace {

TEST(CardsDatabase, ReadsLooseLinesAndDealsPortraits) {
    const CardsDatabase cards(
        "lost,Manager,M,x\r\n a , BjjCoach ,E,name\r\n\nshort,line\nb,?,epic,name,,nick\nb,Manager,E,later");
    ASSERT_EQ(cards.All().size(), 3u);
    EXPECT_EQ(cards.Get("a")->role, Core::CardRole::DefenseCoach);
    EXPECT_EQ(cards.All()[1].portrait, "coach_common_01");
    EXPECT_EQ(cards.All()[1].nickname, "nick");
    // Both cards named b stay in the list, but a lookup finds the later one. It is the second epic
    // card after a, hence portrait 02.
    EXPECT_EQ(cards.Get("b")->portrait, "coach_epic_02");
}

TEST(ShippedCards, FitThePacksAndHaveAFaceEach) {
    const CardsDatabase cards(ReadAsset("data/cards.csv"));
    std::set<std::string> portraits;
    for (const CardDef& card : cards.All()) {
        EXPECT_EQ(std::ranges::count(CardsDatabase::PortraitPool(card.rarity), card.portrait), 1) << card.id;
        // No two cards may share a portrait, so a rarity can have no more cards than its pool has
        // pictures.
        EXPECT_TRUE(portraits.insert(card.portrait).second) << card.id;
    }
    for (const auto& pack : Core::GameConfig::FighterPacks::All) {
        EXPECT_EQ(cards.Get(pack.LeadCardId())->rarity, pack.LeadRarity);
        // Roles and skills are separate enums compared by number, so their matching entries must
        // keep the same values.
        EXPECT_EQ(static_cast<int>(cards.Get(pack.LeadCardId())->role), static_cast<int>(pack.LeadSkill));
    }
}

TEST(ShippedTexts, CoverCardsQuestsAchievementsAndProducts) {
    const CardsDatabase cards(ReadAsset("data/cards.csv"));
    for (const char* language : {"en", "ru"}) {
        const Settings::ScopedAssetTexts texts(language);
        // The looked-up texts are thrown away; a missing one shows as a problem in this log. It is
        // created for each language, so a failure belongs to that language alone.
        const LogCapture log;
        for (const CardDef& card : cards.All()) {
            card.DisplayName();
        }
        for (const auto& quest : Retention::RetentionTables::QuestPool()) {
            Settings::Loc::T(quest.id);
        }
        for (const auto& achievement : Retention::RetentionTables::Achievements()) {
            Settings::Loc::T(achievement.id);
        }
        for (const auto& item : Shop::ShopCatalog::Catalog()) {
            for (const std::string& key : {item.titleKey, item.descriptionKey, item.shopDescriptionKey}) {
                // An empty key means that the product has no such text.
                if (!key.empty()) {
                    Settings::Loc::T(key);
                }
            }
        }
        EXPECT_EQ(log.Problems(), std::vector<std::string>());
    }
}

} // namespace

} // namespace Kestrava::Scouting
