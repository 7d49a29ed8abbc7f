/*
 * Works out which frames of the stone sheet a picture box runs through. A skin takes a block of 22
 * frames, the dark half first, and a match's flip joins halves from two players' skins.
 */
#include "match/board/Board.h"
#include "protocol/model/GmClientModel.h"

#include <array>

namespace {

constexpr int kHalfFlip = Stone::kFlipFrames / 2;

// Indexes 22 and 23 share base 484, so from 23 on the base is (index - 1) * 22: index 27 gives
// 572.
constexpr std::array kSkinBaseFrame = {0,   22,  44,  66,  88,  110, 132, 154, 176, 198, 220, 242, 264, 286,
                                       308, 330, 352, 374, 396, 418, 440, 462, 484, 484, 506, 528, 550, 572};

int baseFrame(int skinIndex)
{
    return kSkinBaseFrame[CheckedRange("skin index", skinIndex, 0, kSkinBaseFrame.size() - 1, 0)];
}

void appendHalf(std::vector<int>& out, int first, bool ascending = true)
{
    // With first at 0, ascending appends 0 to 10 and descending 10 to 0.
    for (int step = 0; step < kHalfFlip; ++step)
        out.push_back(first + (ascending ? step : kHalfFlip - 1 - step));
}

} // namespace

int Stone::GetSkinIndex(const BoardUser& user)
{
    return user.m_sSkin == kNoSkin ? user.m_sStoneKind : user.m_sSkin + kStoneKindCount;
}

void Stone::GetPictureBoxFrames(std::vector<int>& out, int mySkinIndex, int enemySkinIndex)
{
    const bool iAmLight = GmClientModel::m_pInst->m_cMyColor == CellValue::kLight;
    appendHalf(out, baseFrame(iAmLight ? enemySkinIndex : mySkinIndex));
    appendHalf(out, baseFrame(iAmLight ? mySkinIndex : enemySkinIndex) + kHalfFlip);
}

void Stone::GetSameStonePictureBoxFrames(std::vector<int>& out, int skinIndex, int side)
{
    const int first = baseFrame(skinIndex) + (side == CellValue::kLight ? kHalfFlip : 0);
    // Either side starts and ends on its resting face: for skin 0, dark runs 0 to 10 and back,
    // light 21 down to 11 and back.
    appendHalf(out, first, side == CellValue::kDark);
    appendHalf(out, first, side != CellValue::kDark);
}

void Stone::DressForPlayers(OxUIPictureBox& box)
{
    const BoardUser* me = MatchBoard().GetMe();
    const BoardUser* enemy = MatchBoard().GetEnemy();
    if (!me || !enemy)
        return;
    std::vector<int> frames;
    GetPictureBoxFrames(frames, GetSkinIndex(*me), GetSkinIndex(*enemy));
    box.SetAnimationRange(std::move(frames));
}
