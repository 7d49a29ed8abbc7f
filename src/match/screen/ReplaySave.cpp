/*
 * Asks for a title and requests that the finished match be saved as a replay. The popup is part of
 * the result layout, so m_pGameSetRoot must be set before InitReplaySave, which leaves the popup
 * closed. ShowSaveReplayTitlePop switches panel, buttons and text field together, and
 * touchSaveNickTitlePop serves both buttons.
 */
#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/TextEntry.h"
#include "framework/text/Common.h"
#include "match/screen/GmHudlayer.h"
#include "protocol/GmNetworkManager.h"

namespace {

void textFieldEventNickChange(TextField& /*sender*/, TextField::Event event)
{
    if (event == TextField::Event::Attached)
        logLine("TEXTFIELD_EVENT_ATTACH_WITH_IME");
    else if (event == TextField::Event::Detached)
        logLine("TEXTFIELD_EVENT_DETACH_WITH_IME");
}

} // namespace

void GmHudlayer::InitReplaySave()
{
    m_pSavePanel = find(m_pGameSetRoot, "save_panel");
    SetCaptions(m_pSavePanel, {
                                  {"title", Text::SaveReplayTitle},
                                  {"02", Text::SaveReplayPrompt},
                                  {"03", Text::SaveReplayNote},
                                  {"f_go", Text::Ok},
                                  {"f_dia", Text::SaveReplayPrice},
                              });
    m_pReplayTitleField = find<TextField>(m_pSavePanel, "title_name");
    m_pSaveTitleOk = find<Button>(m_pSavePanel, "ok").pressedAction();
    m_pSaveTitleCancel = find<Button>(m_pSavePanel, "close").pressedAction();
    ShowSaveReplayTitlePop(false);
}

void GmHudlayer::ShowSaveReplayTitlePop(bool show)
{
    m_pSavePanel.active(show);
    for (const auto& button : {m_pSaveTitleOk, m_pSaveTitleCancel})
        button.tappable(show, this, &GmHudlayer::touchSaveNickTitlePop);
    if (!show)
        return CloseNameField(m_pReplayTitleField);
    OpenNameField(m_pReplayTitleField, Text::TypeHere, textFieldEventNickChange);
    // The keyboard comes up right away, so the field must already have been opened with its hint
    // and listener.
    m_pReplayTitleField.with(&TextField::attachKeyboard);
}

void GmHudlayer::touchSaveNickTitlePop(Widget& sender)
{
    if (&sender == m_pSaveTitleCancel) {
        playSound(Sound::Close);
        return ShowSaveReplayTitlePop(false);
    }

    playSound(Sound::Confirm);
    const std::string title = m_pReplayTitleField.text();
    logLine("%s", title.c_str());
    // Counted in glyphs, not bytes, so a title of five Korean syllables counts as 5 although it
    // takes 15 bytes in UTF-8.
    const int glyphs = Common::GetUtf8GlyphCount(title);
    GmClientSelect* session = ConnectedGameSession();
    // With a title of the wrong length, no connection, or an answer still awaited, the popup stays
    // open and the typed title is kept for another try.
    if (glyphs < 1 || glyphs > kMostNameGlyphs || !session || session->IsExistPacketWait())
        return;
    session->ReqReplaySave(GmClientModel::m_pInst->m_GameResult.m_nResultGameId, title);
    // Turned off as soon as the request is sent, without waiting for the answer, so the same
    // result cannot be saved twice in a row.
    m_pResultSaveButton.touchable(false).bright(false);
    ShowSaveReplayTitlePop(false);
}
