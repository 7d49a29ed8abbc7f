#include "Journey.h"
#include "app/Captions.h"

TEST_F(Journey, AKnownPlayerGoesStraightToTheLobby)
{
    enterLobby();
}

TEST_P(Tour, ANewPlayerSignsIn)
{
    step(1.8);
    snap("loading");
    waitFor("terms_check");
    snap("terms");
    tap("go_01");
    snap("terms-page");
    tap("close");
    tap("terms_check");
    tap("eJson_Terms/ok");
    waitFor("nickname_popup");
    snap("nickname");
    tap("manager_selection03");
    snap("nickname-chosen");
}
