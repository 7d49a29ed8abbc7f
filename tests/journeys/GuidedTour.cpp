/*
 * Plays a new player who follows the lobby's guided tour. guideStep() reads the current panel from
 * the scene each time, so obeyGuide() and followGuide() need no count of their own and notice when
 * the tour skips a panel.
 */
#include "Journey.h"
#include "app/services/LocalConfigData.h"
#include "protocol/GmNetworkManager.h"

void Journey::beginGuidedTour()
{
    LocalConfigData::m_pInst->m_bTermsAccepted = true;
    ASSERT_TRUE(waitFor("nickname_textfield"));
    SendWhenConnected(&GmClientSelect::ReqFirstSelectCharAndNick, std::string(kNickname), int16_t{0});
    ASSERT_TRUE(waitFor(ESceneType::Match));
    step(1);
    GmSceneManager::m_pInst->ChangeScene(ESceneType::Lobby);
    step();
}

int Journey::guideStep()
{
    if (const Node* overlay = Driver::find("eJson_Tutorial")) {
        for (const Node* panel : overlay->children()) {
            if (panel->isVisible())
                return std::stoi(panel->name());
        }
    }
    return 0;
}

void Journey::followGuide(int last)
{
    // Ten turns cover ten panels; the limit ends the loop when the tour gets stuck, and the
    // assertion below then tells where.
    constexpr int kSteps = 10;
    step(1);
    for (int left = kSteps; left > 0 && guideStep() != last; --left)
        obeyGuide();
    ASSERT_EQ(guideStep(), last);
}

void Journey::obeyGuide()
{
    switch (guideStep()) {
    case 3:
    case 10: flick(1); break;
    case 5:
        tap("eJson_Badgebuy/lvup");
        waitFor("eJson_Tutorial/6");
        break;
    case 7:
        flick(-1);
        flick(-1);
        break;
    default: tap("eJson_Main/start"); // The overlay takes it, wherever it lands.
    }
    step(0.5);
}
