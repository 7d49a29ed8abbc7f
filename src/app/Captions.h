#pragma once

#include "app/Texts.h"
#include "app/services/GmStringManager.h"
#include "engine/ui/Widgets.h"

#include <initializer_list>

/// What a label shows when it has nothing to say.
constexpr const char* kBlank = " ";

struct Caption {
    const char* path;
    Text text;
};

/// Gives the labels at those paths under `root` their fixed texts.
void SetCaptions(const Node* root, std::initializer_list<Caption> captions);

/// Of the children "kr", "eng" and "jp", shows that of the player's language.
void ShowLanguageChild(const Node* parent);
/// Korean and Japanese words are shorter, so some captions are larger in them.
float FontSizeByLanguage(float koreanOrJapanese, float other);
