/*
 * Supplies the stretches to be measured and the finger that moves in them. A scene's reach
 * function plays up to the starting point and returns a closure, which is then called with each
 * frame's number. Scenes go on from where the one before has ended, so their order in the table
 * matters.
 */
#include "bench/Scenes.h"

#include "bench/Player.h"
#include "engine/scene/Director.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr int kFramesPerSecond = 60;

constexpr int kFlickFrames = 10;
constexpr int kFlicksEachWay = 5;
/// Points a frame.
constexpr float kFlickSpeed = 35;

bool rest(int /*frame*/)
{
    return false;
}

/// One frame of a touch that goes down at frame 0, moves by `way` in each later one, and is lifted in `lastFrame`.
bool stroke(int frame, int lastFrame, Vec2 from, Vec2 way)
{
    const Vec2 point = from + way * static_cast<float>(frame);
    if (frame == 0)
        Director::shared().touchDown(point);
    else if (frame < lastFrame)
        Director::shared().touchMove(point);
    else if (frame == lastFrame)
        Director::shared().touchUp(point);
    return frame <= lastFrame;
}

Finger reachCorner(Player& player)
{
    // The capture plays the game as soon as the finger is made, so none of that falls into the
    // measured frames. The touch itself goes down in frame 0 and up in frame 1.
    return [corner = player.playUntilCorner()](int frame) { return stroke(frame, 1, corner, {}); };
}

Finger reachResult(Player& player)
{
    player.playUntilResult();
    return rest;
}

constexpr BenchScene kScenes[] = {
    {"lobby", 10 * kFramesPerSecond, [](Player&) -> Finger { return rest; }},
    {"scrolling ranking", 10 * kFramesPerSecond, [](Player&) { return flickRanking(); }},
    {"corner capture", 8 * kFramesPerSecond, reachCorner},
    {"result screen", 6 * kFramesPerSecond, reachResult},
};

} // namespace

std::span<const BenchScene> benchScenes()
{
    return kScenes;
}

Finger flickRanking()
{
    const Node* list = Driver::find("eJson_Rank/all_select/rankers");
    return [center = list ? list->worldCenter() : Vec2{}](int frame) {
        // Frames 0 to 299 hold five flicks one way and 300 to 599 five the other way; at 600 it
        // starts over.
        const bool back = frame / kFramesPerSecond / kFlicksEachWay % 2 == 1;
        // Each second starts a new stroke: down in its frame 0, lifted in frame 10 after 350
        // points, and still until frame 59, which leaves the list to move by itself.
        return stroke(frame % kFramesPerSecond, kFlickFrames, center, {0, back ? -kFlickSpeed : kFlickSpeed});
    };
}

void fillRanking(int rows)
{
    constexpr int8_t kWithoutMyRank = 0;
    constexpr int32_t kOffset = 0;
    OxMemStream page;
    // The count travels in 16 bits, so rows must not exceed 32767.
    page << kWithoutMyRank << kOffset << static_cast<int16_t>(rows);
    for (int32_t rank = 0; rank < rows; ++rank) {
        const DBRankTable row = {.m_strNick = "Player" + std::to_string(rank), .m_nScore = 9999 - rank};
        // The fields have no names in the stream, so their order and types must match what the
        // reader of this answer expects.
        page << row.m_llUserId << rank << row.m_strNick << row.m_nScore << row.m_sAppellation << row.m_strText2
             << row.m_nLadderScore << row.m_sManager;
    }
    OxMemStream payload(page.GetBytes());
    if (GmClientSelect* session = ConnectedGameSession())
        session->Dispatch(Answer::ReqMyLeagueRankByOffsetSucc, payload);
    GmClientModel::m_pInst->m_bRankListEnd = true; // The list stays as long as it is.
}
