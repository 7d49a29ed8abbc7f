/*
 * Carries a challenge from the asking player to its end: accepted, declined, withdrawn or expired.
 * `challenge` records it and moves the asker to `Place::Challenging`; staying there keeps it
 * alive, as `tick` withdraws it for an asker found anywhere else. An accepted one costs the asker
 * two Dia and goes on to `Arena::start`, which takes the entry of both sides.
 */
#include "standin/play/Duels.h"

namespace standin {
namespace {

constexpr Prize kDuelPrice{Goods::Dia, 2};
constexpr Millis kResidentAnswerTime = 2 * kSecond;
/// The asker's client withdraws after 15 seconds; this is for one that cannot.
constexpr Millis kLongestWait = 20 * kSecond;

} // namespace

void Duels::tick()
{
    // Walks a copy, since `answer` and `withdraw` erase from `m_challenges`.
    for (const Challenge& challenge : std::vector(m_challenges)) {
        const bool resident = m_world.account(challenge.target).resident;
        const bool due = m_world.now >= challenge.due;
        if (!m_world.isAt(challenge.asker, Place::Challenging)) {
            withdraw(challenge.asker);
        } else if (resident && due) {
            answer(challenge.asker, true);
        } else if (!resident && (due || !m_world.isAt(challenge.target, Place::Lobby))) {
            m_world.tell(challenge.asker, Packet(Tell::DuelDeclined));
            withdraw(challenge.asker);
        }
    }
}

std::optional<DuelRefusal> Duels::challenge(const Account& asker, AccountId target, RoomClass roomClass)
{
    if (const auto refusal = obstacle(asker, target, roomClass))
        return refusal;
    const Millis wait = m_world.account(target).resident ? kResidentAnswerTime : kLongestWait;
    m_challenges.push_back({asker.id, target, roomClass, m_world.now + wait});
    m_world.sessionOf(asker.id)->goTo(Place::Challenging);
    m_world.tell(target, Packet(Tell::DuelQuestion).i64(asker.id).text(asker.nickname).i8(roomClass));
    return std::nullopt;
}

bool Duels::isOpen(AccountId asker, AccountId target) const
{
    const Challenge* challenge = findBy(m_challenges, &Challenge::asker, asker);
    return challenge && challenge->target == target;
}

void Duels::answer(AccountId asker, bool accepted)
{
    // The challenge must be open, because `take` dereferences what it finds. Both entries are
    // checked before the Dia are paid, so a duel that cannot start costs the asker nothing.
    const Challenge challenge = take(asker);
    Account& payer = m_world.edit(asker);
    if (accepted && canPay(asker, challenge.roomClass) && canPay(challenge.target, challenge.roomClass) &&
        payer.pay(kDuelPrice)) {
        m_world.tell(asker, Packet(Tell::DuelAccepted).i32(payer.dia));
        m_arena.start(challenge.roomClass, {.id = asker}, {.id = challenge.target});
    } else {
        m_world.tell(asker, Packet(Tell::DuelDeclined));
        sendBackToLobby(asker);
    }
}

void Duels::withdraw(AccountId asker)
{
    if (!findBy(m_challenges, &Challenge::asker, asker))
        return;
    m_world.tell(take(asker).target, Packet(Tell::DuelWithdrawn));
    sendBackToLobby(asker);
}

// The order decides which refusal is given when several apply: once the target is known to be
// online, the asker's own obstacles come before the target's. A resident can have several
// challenges waiting, while a player who has one is busy.
std::optional<DuelRefusal> Duels::obstacle(const Account& asker, AccountId target, RoomClass roomClass)
{
    const Account* other = m_world.findNamed(target);
    if (!other || !m_world.isOnline(*other))
        return DuelRefusal::Offline;
    const bool roomExists = roomClass == RoomClass::Beginner || roomClass == RoomClass::High;
    if (!roomExists || target == asker.id || !m_arena.isFree(asker.id) || !canPay(asker.id, roomClass))
        return DuelRefusal::Unable;
    if (asker.stock(kDuelPrice.goods) < kDuelPrice.amount)
        return DuelRefusal::NoDia;
    if (!other->resident && (!m_world.isAt(target, Place::Lobby) || findBy(m_challenges, &Challenge::target, target)))
        return DuelRefusal::Busy;
    if (!canPay(target, roomClass))
        return DuelRefusal::CannotPay;
    return std::nullopt;
}

bool Duels::canPay(AccountId id, RoomClass roomClass)
{
    // `obstacleToEntry` tries the payment on its own copy, so asking takes nothing from the
    // account.
    return !obstacleToEntry(m_world.tables, m_world.edit(id), roomClass);
}

Duels::Challenge Duels::take(AccountId asker)
{
    // Copied first, as `findBy` points into the vector that the next line shrinks.
    const Challenge challenge = *findBy(m_challenges, &Challenge::asker, asker);
    std::erase_if(m_challenges, [asker](const Challenge& each) { return each.asker == asker; });
    return challenge;
}

void Duels::sendBackToLobby(AccountId asker)
{
    // An asker who has already left `Challenging` is not pulled back from where they went.
    if (m_world.isAt(asker, Place::Challenging))
        m_world.sessionOf(asker)->goTo(Place::Lobby);
}

} // namespace standin
