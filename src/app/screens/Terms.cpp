/*
 * Builds the terms popup of the loading screen from its layout and reacts to its buttons.
 * `ShowTermsPop` sends three buttons to `touchTerms`, which opens a web page or passes on to
 * `AcceptTerms`. Acceptance stores the consent, closes the popup and moves the load sequence on to
 * the network check.
 */
#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/screens/GmUIGameLoadingLayer.h"
#include "app/services/LocalConfigData.h"
#include "framework/ui/UIJsonManager.h"

void GmUIGameLoadingLayer::ShowTermsPop(bool show)
{
    // The old popup goes first, so a second call with true replaces it instead of stacking another
    // on top.
    m_terms.remove();
    m_terms = show ? UIJsonManager::m_pInst->ReadLayout("terms") : nullptr;
    if (!m_terms)
        return;

    InitWebPop();
    SetLoadingStr(kBlank);
    addChild(m_terms.name("eJson_Terms").active(true));
    SetCaptions(m_terms, {
                             {"title/f_tile", Text::TermsTitle},
                             {"terms_back/terms", Text::TermsHeading},
                             {"go_01/f_see", Text::TermsView},
                             {"terms_back/all", Text::TermsAgree},
                             {"terms_back/terms01_textarea", Text::TermsSummary},
                             {"terms_back/f_yes", Text::Ok},
                         });
    find<CheckBox>(m_terms, "terms_check").touchable(true);
    for (const char* button : {"ok", "go_01", "go_02"})
        find<Button>(m_terms, button).pressedAction().tappable(true, this, &GmUIGameLoadingLayer::touchTerms);
}

void GmUIGameLoadingLayer::touchTerms(Widget& sender)
{
    playSound(Sound::Confirm);
    if (sender.name() == "ok")
        AcceptTerms();
    else
        OpenWebPop(textOf(sender.name() == "go_01" ? Text::TermsAddress : Text::PrivacyAddress));
}

void GmUIGameLoadingLayer::AcceptTerms()
{
    const auto check = find<CheckBox>(m_terms, "terms_check");
    // A missing check box counts as unticked, so consent is not recorded without one.
    if (!check || !check->isSelected())
        return SetMessageBoxS(MsgBoxData::Notice(Text::TermsNotAgreed));

    // Set before `setOption`, which writes the members as they stand.
    LocalConfigData::m_pInst->m_bTermsAccepted = true;
    LocalConfigData::m_pInst->setOption();
    ShowTermsPop(false);
    SetLoadState(ELoadSequenceType::CheckNetwork);
}
