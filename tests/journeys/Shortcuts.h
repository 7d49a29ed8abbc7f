#pragma once

#include "driver/Driver.h"
#include "engine/ui/ScrollView.h"
#include "protocol/GmNetworkManager.h"

#include <gtest/gtest.h>

// Ways into states that the stand-in servers, or a finger, would take long to reach.

/// The types of the fields are their widths on the wire.
template <class... Fields>
OxMemStream packet(const Fields&... fields)
{
    OxMemStream written;
    ((written << fields), ...);
    return written;
}

/// As if the game server had sent it.
inline void receive(Answer answer, const OxMemStream& written)
{
    OxMemStream payload(written.GetBytes());
    ASSERT_TRUE(ConnectedGameSession()->Dispatch(answer, payload));
}

/// Jumps near the end, and drags the rest of the way.
inline void scrollToBottom(Driver& game, const std::string& path)
{
    auto* view = dynamic_cast<ScrollView*>(Driver::find(path));
    ASSERT_TRUE(view) << path;
    view->jumpTo(view->maxOffset() - 50);
    game.drag(view->worldCenter(), view->worldCenter() + Vec2{0, 150}, 0.3);
    game.step(1);
}
