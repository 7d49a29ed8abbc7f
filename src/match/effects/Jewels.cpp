/*
 * Shows a jewel being picked up, as items of the board's queue that each put a node on the match
 * screen when they start. The node is kept in m_pProp, so it leaves the screen when its item is
 * destroyed. Two items share Rise and differ in tag and timing. The flight also watches its own
 * clock, and queues the coins as a further item once the flying time has passed.
 */
#include "match/effects/Jewels.h"

#include "app/Sheets.h"
#include "app/Sounds.h"
#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "match/screen/GmHudlayer.h"

namespace {

enum PropTag { kRisingTag = 1, kArrivingTag, kFlyingTag, kMoneyTag };

constexpr int kJewelZOrder = 7;
constexpr float kMoneySeconds = 5;
constexpr int8_t kBlueJewel = 2;

struct FlightLook {
    SpriteSheet sheet;
    Color wake;
};

constexpr FlightLook kGoldFlight = {{"images/flyquestioneff_0.png", 16, 64, 64, 4}, {255, 215, 100}};
constexpr FlightLook kBlueFlight = {{"images/flyquestioneff_1.png", 16, 64, 64, 4}, {195, 255, 255}};
constexpr float kFlightFps = 30;

/// Adds `content` over the board, in a widget of its own.
Handle<Widget> PutOnStage(GmHudlayer& hud, Node* content, int tag)
{
    Handle holder = Handle(Widget::create()).tag(tag).add(content);
    hud.m_pIngameRoot.add(holder, kJewelZOrder);
    return holder;
}

/// It bends towards the counter's column at once, and sways on the way.
ActionPtr Flight(float seconds, Vec2 from, Vec2 to)
{
    constexpr int kMostSway = 200;
    // The sway moves only the second control point sideways, so the flight still starts and ends
    // exactly where it should.
    const auto sway = static_cast<float>(Random::below(2 * kMostSway) - kMostSway);
    return bezierTo(seconds, {to.x, mix(from.y, to.y, 1.f / 3)}, {to.x + sway, mix(from.y, to.y, 2.f / 3)}, to);
}

} // namespace

template <BoardReserve::EType Type>
void BoardRisingJewel<Type>::Rise(int tag, float riseSeconds, float shrinkSeconds)
{
    // The base class depends on Type, so its members can only be reached through this->. Place,
    // scale and actions go to the holding widget, not to the picture in it.
    this->m_pProp = PutOnStage(*MatchScreen(), OxUIPictureBox::create(Sheet::kJewels, m_cJewel), tag);
    this->m_pProp.position(m_Pos).scale(m_fScale);
    // The steps run one after the other, so the item has to last for both: 1.1 seconds for the
    // stone's jewel, 0.8 for the counter's.
    this->m_pProp.run(sequence(moveBy(riseSeconds, {0, 50}), scaleBy(shrinkSeconds, 0.001f)));
}

void BoardStoneJewelSlowUp::Start()
{
    if (MatchScreen())
        Rise(kRisingTag, 1, 0.1f);
}

void BoardJewelEndFlyPosEffect::Start()
{
    if (!MatchScreen())
        return;
    Rise(kArrivingTag, 0.6f, 0.2f);
    MatchScreen()->PlayActionEndFly();
    playSound(Sound::JewelCollected);
}

void BoardFlyBezierJewelEffect::Start()
{
    const Handle hud = MatchScreen();
    if (!hud)
        return;
    // Kind 2 alone is blue; any other kind flies as gold.
    const FlightLook& look = m_cJewel == kBlueJewel ? kBlueFlight : kGoldFlight;
    const Handle jewel(OxUIPictureBox::create(look.sheet));
    m_pProp = PutOnStage(*hud, jewel, kFlyingTag);
    jewel->m_fFps = kFlightFps;
    jewel->SetAnimation(true);
    // The fade begins on arrival and uses 0.1 of the second that the constructor keeps back from
    // the flight.
    jewel.position(m_From).run(sequence(Flight(m_fFlyTime, m_From, m_To), fadeOut(0.1f)));

    const Handle wake(ParticleSystem::create("images/eff_stars.plist", TextureCache::get("images/stars.png")));
    jewel.add(wake.position(jewel.center()).with(&ParticleSystem::setStartColor, look.wake));
}

bool BoardFlyBezierJewelEffect::DontDoUpdate(float dt)
{
    // An item from 0 to 3 flies for 2 seconds, so the coins are queued on the first update that
    // finds more than 2 seconds elapsed. The flag keeps later updates from queueing them again.
    if (m_bStarted && !m_bMoneyQueued && m_fElapsed > m_fStartTime + m_fFlyTime) {
        m_bMoneyQueued = true;
        MatchBoard().Reserve<BoardMoneyFollowEndParticle>(0, kMoneySeconds, m_To);
    }
    return BoardReserve::DontDoUpdate(dt);
}

void BoardMoneyFollowEndParticle::Start()
{
    m_pProp = ParticleSystem::create("images/eff_money.plist", TextureCache::get("images/money.png"));
    MatchScreen().add(m_pProp.tag(kMoneyTag).position(m_Pos));
}
