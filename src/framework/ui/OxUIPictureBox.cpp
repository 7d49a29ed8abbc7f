/*
 * Plays frame animations on a sprite and reports clicks. Frames pair a texture with a rectangle,
 * and `m_vecSequence` lists their indexes in playing order; `m_nActiveFrame` is normally a
 * position in that sequence, not a frame index. `SetAnimation` enters the box in the manager's
 * list, and the manager's `Update` then advances it. A touch is noted when it begins and judged as
 * a click only when it ends.
 */
#include "framework/ui/OxUIPictureBox.h"

#include "engine/script/LuaTable.h"
#include "framework/ui/OxLuaUIManager.h"

#include <numeric>

namespace {

/// Whole points, along either axis, that a finger may move and still click.
constexpr float kClickSlop = 15;

} // namespace

OxUIPictureBox::~OxUIPictureBox()
{
    // The manager's list holds plain pointers, so an animating box must leave it before it is
    // gone.
    SetAnimation(false);
}

OxUIPictureBox* OxUIPictureBox::create(const SpriteSheet& sheet, int frame)
{
    OxUIPictureBox* box = create();
    box->AddFrame(sheet);
    // A negative frame becomes a huge unsigned number, fails the range check and leaves the first
    // cell showing.
    box->SetActiveFrame(static_cast<unsigned>(frame));
    return box;
}

OxUIPictureBox* OxUIPictureBox::createWithParseTable(const LuaTable& element)
{
    OxUIPictureBox* box = create();
    box->ParseTable(element);
    return box;
}

void OxUIPictureBox::ParseTable(const LuaTable& element)
{
    setName(element.text("Name"));
    for (const LuaTable& frame : element.table("Image").elements())
        AddFrame(frame.numberAt(2), frame.numberAt(3), frame.numberAt(4), frame.numberAt(5),
                 (kFormImageFolder + frame.textAt(1)).c_str());
    PlayAllFramesInOrder();
    m_size = {element.number("Width"), element.number("Height")};
    // Needs the frames and `m_size` from the lines above, because it scales the frame to that
    // size.
    InitActiveFrame(0);

    Vec2 place = {element.number("KOVAX"), element.number("KOVAY")};
    if (name().find("Timer") != std::string::npos) {
        // A timer bar shrinks towards its left edge.
        setAnchor({0, 0.5f});
        // Makes up for the moved anchor: a bar 200 wide centred on 300 now starts at 200 and
        // covers the same area.
        place.x -= m_size.width / 2;
    }
    setPosition(place);
    setVisible(element.flag("Visible"));
    // An FPS of zero keeps the default, since the step time and `GetPlayTime` divide by it.
    if (const float fps = element.number("FPS"); !m_vecFrame.empty() && fps != 0)
        m_fFps = fps;
}

OxUIPictureBox* OxUIPictureBox::Clone() const
{
    OxUIPictureBox* copy = create();
    copy->setName(name());
    copy->setPosition(position());
    copy->setScale(scale());
    copy->setVisible(isVisible());
    copy->m_fFrameElapsed = m_fFrameElapsed;
    copy->m_nActiveFrame = m_nActiveFrame;
    copy->m_fFps = m_fFps;
    copy->m_size = m_size;
    copy->m_bReverse = m_bReverse;
    copy->m_bNotifyEnd = m_bNotifyEnd;
    copy->m_nFlipBegin = m_nFlipBegin;
    copy->m_nFlipEnd = m_nFlipEnd;
    copy->m_vecFrame = m_vecFrame;
    copy->m_vecSequence = m_vecSequence;
    // Comes last because it needs the copied frames and sequence. Unlike `InitActiveFrame`, it
    // leaves the copied scale alone.
    copy->SetActiveFrame(0);
    return copy;
}

void OxUIPictureBox::AddFrame(float x, float y, float width, float height, const char* file)
{
    m_vecFrame.push_back({TextureCache::get(file), {x, y, width, height}});
}

void OxUIPictureBox::AddFrame(const SpriteSheet& sheet)
{
    AddBatchNodeFrame(sheet);
    InitActiveFrame(0);
}

void OxUIPictureBox::AddBatchNodeFrame(const SpriteSheet& sheet)
{
    const Texture* texture = TextureCache::get(sheet.file);
    m_size = {static_cast<float>(sheet.width), static_cast<float>(sheet.height)};
    m_vecFrame.clear();
    for (int cell = sheet.start; cell < sheet.start + sheet.count; ++cell) {
        // With 4 columns and cells of 64 by 32, cell 5 is in row 1, column 1, and its rectangle
        // starts at 64, 32. `columns` must not be zero.
        const auto [row, column] = std::div(cell, sheet.columns);
        m_vecFrame.push_back({texture,
                              {static_cast<float>(column) * m_size.width, static_cast<float>(row) * m_size.height,
                               m_size.width, m_size.height}});
    }
    PlayAllFramesInOrder();
}

void OxUIPictureBox::PlayAllFramesInOrder()
{
    m_vecSequence.resize(m_vecFrame.size());
    std::iota(m_vecSequence.begin(), m_vecSequence.end(), 0);
}

bool OxUIPictureBox::ShowFrame(size_t index)
{
    if (index >= m_vecFrame.size())
        return false;
    setTexture(m_vecFrame[index].texture);
    setTextureRect(m_vecFrame[index].rect);
    return true;
}

void OxUIPictureBox::InitActiveFrame(unsigned index)
{
    // Without such a frame the box drops its texture but still takes up `m_size`.
    if (!ShowFrame(index)) {
        setTexture(nullptr);
        setSize(m_size);
        return;
    }
    m_nActiveFrame = index;
    // `size()` is now that of the frame: a box 100 wide with a frame 50 wide gets scale 2. A frame
    // side of zero keeps the present scale instead of dividing by it.
    setScale({size().width != 0 ? m_size.width / size().width : scale().x,
              size().height != 0 ? m_size.height / size().height : scale().y});
}

void OxUIPictureBox::SetActiveFrame(unsigned position)
{
    // With the sequence 4, 2, 7, position 1 shows frame 2, and position 3 falls back to frame 3.
    // If the frame does not exist, picture and position both stay.
    if (ShowFrame(position < m_vecSequence.size() ? static_cast<size_t>(m_vecSequence[position]) : position))
        m_nActiveFrame = position;
}

void OxUIPictureBox::SetAnimation(bool on)
{
    OxLuaUIManager* manager = OxLuaUIManager::m_pInst; // A box may outlive it.
    // Setting the same state twice does nothing, so a box is never listed twice.
    if (std::exchange(m_bAnimation, on) == on || !manager)
        return;
    if (on)
        manager->AddAnimated(*this);
    else
        manager->RemoveAnimated(*this);
}

void OxUIPictureBox::Update(float dt)
{
    if (m_bAnimation)
        UpdateFrameAnimation(dt);
}

void OxUIPictureBox::UpdateFrameAnimation(float dt)
{
    m_fFrameElapsed += dt;
    // At 32 steps a second the threshold is 0.03125 seconds. The time beyond it is dropped, so a
    // long frame causes one step and no catching up.
    if (m_fFrameElapsed <= 1 / m_fFps || m_vecSequence.empty())
        return;
    m_fFrameElapsed = 0;

    const int count = static_cast<int>(m_vecSequence.size());
    int next = static_cast<int>(m_nActiveFrame) + (m_bReverse ? -1 : 1);
    if (m_nFlipBegin != kNoFlip)
        setMirrored(next <= m_nFlipBegin && next < m_nFlipEnd);

    if (m_bReverse ? next < 0 : next >= count) {
        if (m_nPlayType == PlayType::Once)
            return EndRun();
        next = m_bReverse ? count - 1 : 0;
    }
    m_nActiveFrame = static_cast<unsigned>(next);
    // When a shorter sequence is set during reverse play, the position can still lie beyond it;
    // nothing new is shown until it has counted down into range.
    if (next < count)
        ShowFrame(static_cast<size_t>(m_vecSequence[m_nActiveFrame]));
}

void OxUIPictureBox::EndRun()
{
    // The flag is cleared before the call, so each request is reported once and the handler may
    // ask for the next run.
    if (std::exchange(m_bNotifyEnd, false) && m_pEventHandler)
        m_pEventHandler->OnEndClampAnim();
}

TouchClaim OxUIPictureBox::claimTouch(const Touch& touch)
{
    TouchBegan(touch);
    return TouchClaim::Share;
}

void OxUIPictureBox::followTouch(const Touch& touch, TouchPhase phase)
{
    if (phase == TouchPhase::Ended)
        TouchEnded(touch);
}

void OxUIPictureBox::TouchBegan(const Touch& touch)
{
    m_ptTouchBegan = touch.location;
}

void OxUIPictureBox::TouchEnded(const Touch& touch)
{
    const Vec2 way = touch.location - m_ptTouchBegan;
    // Compares only the start and end points, so a finger that wanders off and returns still
    // clicks. Truncation lets 15.9 points pass, but not 16.
    const bool stayed = std::trunc(std::max(std::abs(way.x), std::abs(way.y))) <= kClickSlop;
    if (stayed && hitTest(touch.location) && isTouchEnabled() && m_pEventHandler)
        m_pEventHandler->OnClick({});
}
