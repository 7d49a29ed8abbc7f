#include "lobby/popups/GmUIWaiting.h"

bool GmUIWaiting::init()
{
    TakeLayout(kTag, EJSON_UI::Spinner, "eJson_Waiting");
    find(m_pRoot, "ing").run(forever(rotateBy(1, 180)));
    return GmUITouchGroup::init();
}

void GmUIWaiting::ShowUI(bool show)
{
    if (IsShown() == show)
        return;
    m_pRoot.active(show);
    FadeIn();
}
