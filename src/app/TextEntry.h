#pragma once

#include "app/Texts.h"
#include "engine/ui/Handle.h"
#include "engine/ui/TextField.h"

#include <optional>

/// Of a nickname, and of a replay's title.
constexpr int kMostNameGlyphs = 14;

/// Readies a field for a name: empty, touchable and with a white placeholder. An edit that would make it longer than
/// `kMostNameGlyphs` is undone. This takes the field's listener; `listener` hears every event afterwards.
void OpenNameField(const Handle<TextField>& field, Text placeholder, TextField::Listener listener = nullptr);
/// Takes away its touch, its listener and the keyboard. The text stays.
void CloseNameField(const Handle<TextField>& field);

/// The message that says why nobody may have this nickname; nothing when only the server could object.
std::optional<Text> NicknameFault(const std::string& nick);
