/*
 * Fills labels from lists of captions and adapts widgets and font sizes to the language. The
 * language comes from the client model, which must therefore exist before either of those calls.
 */
#include "app/Captions.h"

#include "protocol/model/GmClientModel.h"

void SetCaptions(const Node* root, std::initializer_list<Caption> captions)
{
    for (const auto& [path, text] : captions)
        find<Label>(root, path).text(text);
}

void ShowLanguageChild(const Node* parent)
{
    for (const Language language : {Language::Korean, Language::English, Language::Japanese})
        find(parent, widgetName(language)).visible(language == GmClientModel::m_pInst->GetLanguage());
}

float FontSizeByLanguage(float koreanOrJapanese, float other)
{
    return GmClientModel::m_pInst->GetLanguage() == Language::English ? other : koreanOrJapanese;
}
