#pragma once

#include <algorithm>

/// The first record whose `field` has the value; null when none has.
template <class Records, class Field, class Value>
auto* FindRecord(Records& records, Field field, const Value& value)
{
    const auto found = std::ranges::find(records, value, field);
    return found != records.end() ? &*found : nullptr;
}

/// Removes the first record whose `field` has the value, if there is one.
template <class Records, class Field, class Value>
void RemoveRecord(Records& records, Field field, const Value& value)
{
    if (const auto found = std::ranges::find(records, value, field); found != records.end())
        records.erase(found);
}
