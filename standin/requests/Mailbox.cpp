/*
 * Lists a player's mail and moves the prizes in it to the account. Mail is taken either singly,
 * which also opens a gift box, or many at once, which leaves the boxes. In both cases the mail is
 * erased as its prize is credited, so an id pays only once.
 */
#include "standin/requests/Call.h"
#include "standin/world/Rewards.h"

namespace standin {
namespace {

/// The client's mailbox says so.
constexpr Seconds kKeptFor = 7 * kDay;

/// The newest first.
void listMail(Call& call)
{
    constexpr bool kCanBeTaken = true;
    std::vector<Mail>& mailbox = call.me.mailbox;
    // Mail that is too old is dropped as the list is asked for. At exactly seven days it still
    // stays.
    std::erase_if(mailbox, [&](const Mail& mail) { return call.world.seconds() - mail.sent > kKeptFor; });

    Packet packet(Tell::Mailbox);
    packet.i16(mailbox.size());
    // New mail is at the back of the mailbox, hence the walk from the end.
    std::for_each(mailbox.rbegin(), mailbox.rend(), [&](const Mail& mail) {
        packet.i64(mail.id).i64(kUnread).i16(kCanBeTaken).i16(kUnread);
        packet.i16(mail.prize.goods).i16(mail.prize.amount).i16(mail.text).text(mail.sender);
    });
    call.reply(packet);
}

/// Each kind of goods has a width of its own here.
void writeStock(Packet& packet, const Account& account, Goods goods)
{
    const int64_t stock = account.stock(goods);
    // The client reads the width that belongs to the kind, so each case must keep its own.
    switch (goods) {
    case Goods::Dia: packet.i32(stock); break;
    case Goods::Coins: packet.i64(stock); break;
    case Goods::Hearts: packet.i8(stock); break;
    default: packet.i16(stock);
    }
}

void takeMail(Call& call)
{
    const int64_t id = call.in.i64();
    const Mail* mail = findById(call.me.mailbox, id);
    if (!mail) {
        call.world.mailArrived(call.me.id);
        return call.refuse(Tell::MailRefused, Refusal::Gone);
    }
    const bool boxed = mail->prize.goods == Goods::GiftBox;
    // A copy, because `mail` points into the mailbox and is no longer valid after the erasure
    // below. For a box, the reply names what was inside.
    const Prize prize = boxed ? openGiftBox(call.world.dice).prize : mail->prize;
    eraseById(call.me.mailbox, id);
    credit(call.world, call.me, prize);

    Packet packet(Tell::MailTaken);
    // Written after the credit, so the stock includes the prize.
    writeStock(packet.i64(id).i16(prize.goods).i16(prize.amount).i8(boxed), call.me, prize.goods);
    call.reply(packet);
}

/// Gift boxes stay, to be opened one by one.
void takeAllMail(Call& call)
{
    Account& me = call.me;
    const int32_t heartsBefore = me.hearts;
    for (int left = call.in.u8(); left > 0; --left) {
        const int64_t id = call.in.i64();
        // The id is read before it is judged, which keeps the rest of the request in step. Unknown
        // ids are passed over, and so is one named twice, since its mail is gone by then.
        if (const Mail* mail = findById(me.mailbox, id); mail && mail->prize.goods != Goods::GiftBox) {
            me.add(mail->prize);
            eraseById(me.mailbox, id);
        }
    }
    // One message for all the hearts together, and none when the number has not changed.
    if (me.hearts != heartsBefore)
        tellHearts(call.world, me);
    call.reply(Packet(Tell::AllMailTaken).i64(me.coins).i32(me.dia).each16(me.items).each16(me.tickets).i32(me.hearts));
}

} // namespace

Routes mailboxRoutes()
{
    return {{Ask::Mailbox, listMail}, {Ask::TakeMail, takeMail}, {Ask::TakeAllMail, takeAllMail}};
}

} // namespace standin
