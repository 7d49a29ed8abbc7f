#include "Journey.h"
#include "app/Captions.h"
#include "engine/core/Problems.h"
#include "framework/text/Format.h"
#include "framework/ui/UIJsonManager.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "standin/Servers.h"

using GuidedTour = Journey;

TEST_P(Tour, TheGuideShowsANewPlayerRoundTheLobby)
{
    beginGuidedTour();
    step(1);
    for (int panel = 1; panel <= 10; ++panel) {
        ASSERT_EQ(guideStep(), panel);
        snap(format("guide-%02d", panel));
        obeyGuide();
    }
    EXPECT_EQ(GmClientModel::m_pInst->FindCurrentItemBadgeItem()->m_sLevel, 1);
    EXPECT_EQ(textAt("clear_panel/f_good"), textOf(Text::TourAwardPraise));
    snap("guide-award");
    // Nothing is tapped here: the award has three seconds to give way to the popup by itself.
    waitFor("eJson_WebPopup", 3);

    game().restart();
    waitFor(ESceneType::Lobby);
    EXPECT_EQ(guideStep(), 0);
}

TEST_F(GuidedTour, EveryPanelsTextsStandOnAShadow)
{
    beginGuidedTour();
    // The highest text number to try on panels 1 to 10. Numbers without a label are passed over,
    // so each panel must yield at least one.
    const int texts[] = {9, 9, 5, 4, 4, 4, 5, 5, 5, 5};
    for (int panel = 1; panel <= 10; ++panel) {
        int shadowed = 0;
        for (int text = 1; text <= texts[panel - 1]; ++text) {
            const Node* layout = UIJsonManager::m_pInst->GetLayoutByType(EJSON_UI::Tour);
            if (const auto label = findIfPresent<Label>(layout, format("%d/%02d", panel, text))) {
                EXPECT_EQ(label->shadowColor(), kBlack) << panel << "/" << text;
                ++shadowed;
            }
        }
        EXPECT_GT(shadowed, 0) << panel;
    }
}

TEST_F(GuidedTour, OnlyWhatAStepAsksForLeavesIt)
{
    beginGuidedTour();
    game().tap({360, 600});
    EXPECT_EQ(guideStep(), 1) << "a touch in the first moments";
    Lobby()->SetMessageBoxS(MsgBoxData::Notice("waiting"));
    game().key(Key::Back);

    followGuide(3);
    tap("eJson_Main/start");
    flick(-1);
    flick(1);
    EXPECT_EQ(guideStep(), 3);

    followGuide(5);
    tap("eJson_Main/start");
    // The same way and length as flick(-1), 300 units to the right, but lower on the screen.
    game().drag({100, 900}, {400, 900}, 0.1);
    step(0.5);
    ASSERT_EQ(guideStep(), 5);
    ASSERT_TRUE(shows("eJson_Badgebuy/lvup"));
    const Rect target = Driver::find("eJson_Tutorial/5")->worldBox();
    EXPECT_EQ(target, Driver::find("eJson_Badgebuy/lvup")->worldBox());

    followGuide(10);
    EXPECT_FALSE(shows("eJson_SmallMsgBox")) << "the queue is frozen";
    followGuide();
    EXPECT_EQ(message(), "waiting");
    answer("ok");
    EXPECT_TRUE(shows("eJson_TutoAward")) << "and the back key has queued nothing";
}

TEST_F(GuidedTour, EndsOnlyOnTheRankings)
{
    beginGuidedTour();
    followGuide(10);
    // Panel 7 has left the lobby on its leftmost page, with the rankings next. Two flicks without
    // a pause go two pages right, to the badges, and the flick(-1) below comes back by one.
    for (int flicks = 0; flicks < 2; ++flicks)
        game().drag({510, 600}, {210, 600}, 0.05);
    step(1);
    ASSERT_TRUE(shows("eJson_Badgebuy") && !shows("eJson_Rank"));
    EXPECT_EQ(guideStep(), 10) << "two quick flicks pass the rankings";
    flick(-1);
    step(1);
    EXPECT_EQ(guideStep(), 0);
    EXPECT_TRUE(shows("eJson_TutoAward"));
}

TEST_F(GuidedTour, GoesOnWhenTheUpgradeIsRefused)
{
    beginGuidedTour();
    followGuide(5);
    servers().setBalances(kNickname, {.hearts = 5});
    followGuide(6);
    EXPECT_EQ(GmClientModel::m_pInst->FindCurrentItemBadgeItem()->m_sLevel, 0);
    followGuide();
}

TEST_F(GuidedTour, GoesOnWhenTheUpgradeHasNothingToShow)
{
    beginGuidedTour();
    followGuide(5);
    Node* point = findIfPresent(UIJsonManager::m_pInst->GetLayoutByType(EJSON_UI::BadgeUpgrade), "badge_point");
    // Renaming the node makes the upgrade's lookup of it fail. The layouts are shared, so the name
    // is put back, and the problem this records must be cleared or TearDown() fails the test.
    point->setName("elsewhere");
    followGuide(6);
    EXPECT_FALSE(shows("eJson_BadgeUpgradeGet")) << "nothing would ever close it";
    followGuide();
    point->setName("badge_point");
    EXPECT_THAT(Problems::all(), testing::ElementsAre(testing::HasSubstr("badge_point")));
    Problems::clear();
}

TEST_F(GuidedTour, GoesOnWhenTheUpgradeCannotBeSent)
{
    beginGuidedTour();
    followGuide(5);
    GmNetworkManager::m_pInst->ReleaseGameSession();
    followGuide();
}

TEST_F(GuidedTour, SkipsTheUpgradeOfAnUpgradedOrMissingBadge)
{
    beginGuidedTour();
    followGuide(4);
    // With the level already 1, the tap on panel 4 must go straight to 6.
    GmClientModel::m_pInst->FindCurrentItemBadgeItem()->m_sLevel = 1;
    tap("eJson_Main/start");
    EXPECT_EQ(guideStep(), 6);

    GmClientModel::m_pInst->m_MyInfo.m_llCurBadgeId = kNoId;
    Lobby()->ShowTutorial(true, GmUIMainLayer::TourStep::Badges);
    tap("eJson_Main/start");
    EXPECT_EQ(guideStep(), 6);
}
