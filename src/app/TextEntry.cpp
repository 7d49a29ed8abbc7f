/*
 * Handles the typing and checking of names. An open field carries a listener that remembers the
 * last text within the limit and restores it when an edit goes too far, while NicknameFault judges
 * a finished nickname locally.
 */
#include "app/TextEntry.h"

#include "app/services/GmStringManager.h"
#include "engine/core/Log.h"
#include "framework/text/Common.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr int kFewestNicknameGlyphs = 2;

// With a limit of 14 glyphs, a text of 14 is remembered; typing a fifteenth puts those 14 back.
void keepWithinLength(TextField& field, TextField::Event event, std::string& accepted)
{
    if (event == TextField::Event::Attached)
        logLine("TEXTFIELD_EVENT_ATTACH_WITH_IME");
    else if (event == TextField::Event::Detached)
        logLine("TEXTFIELD_EVENT_DETACH_WITH_IME");
    else if (Common::GetUtf8GlyphCount(field.text()) <= kMostNameGlyphs)
        accepted = field.text();
    else
        field.setText(accepted);
}

} // namespace

void OpenNameField(const Handle<TextField>& field, Text placeholder, TextField::Listener listener)
{
    if (!field)
        return;
    field.text("").touchable(true);
    field->setPlaceholder(textOf(placeholder));
    field->setPlaceholderColor(kWhite);
    // The field calls a copy of its listener, so the accepted text cannot live in the listener itself.
    field->setEditListener([accepted = std::make_shared<std::string>(),
                            listener = std::move(listener)](TextField& sender, TextField::Event event) {
        // The limit is applied first, so the caller's listener sees the text already corrected.
        keepWithinLength(sender, event, *accepted);
        if (listener)
            listener(sender, event);
    });
}

void CloseNameField(const Handle<TextField>& field)
{
    field.touchable(false).with(&TextField::detachKeyboard).with(&TextField::setEditListener, nullptr);
}

std::optional<Text> NicknameFault(const std::string& nick)
{
    // Glyphs are counted, not bytes: a name of two Korean syllables takes six bytes in UTF-8 but
    // counts as 2, and just passes.
    const int glyphs = Common::GetUtf8GlyphCount(nick);
    if (glyphs < kFewestNicknameGlyphs || glyphs > kMostNameGlyphs)
        return Text::BadLength;
    if (nick.find('\'') != std::string::npos || GmClientModel::m_pInst->IsSlang(nick))
        return Text::NicknameNotAllowed;
    return std::nullopt;
}
