#pragma once

/// The answer to a purchase carries no balance, so the client takes the table's price off its own, down to 0.
template <class Amount>
void Charge(Amount& balance, int price)
{
    if (price >= 0)
        balance = balance > price ? balance - price : 0;
}
