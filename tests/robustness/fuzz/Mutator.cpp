/*
 * Makes one change to a decoded script per call. `mutate` draws a way, then either adds a step
 * through `insert`, genuine or a tap, or has `spoilField` write an awkward value into a payload.
 * All draws come from one generator seeded by the caller, so the same script, samples and seed
 * give the same result.
 */
#include "Mutator.h"

#include <algorithm>
#include <random>

namespace {

/// The limits of each width, small counts and indices, a NaN, an infinity, and texts that formats and fonts dislike.
const std::vector<Bytes> kAwkwardFields = {
    hex("00"),
    hex("01"),
    hex("02"),
    hex("09"),
    hex("0D"),
    hex("7F"),
    hex("80"),
    hex("FF"),
    hex("FF7F"),
    hex("0080"),
    hex("FFFF"),
    hex("00000000"),
    hex("FFFFFF7F"),
    hex("00000080"),
    hex("FFFFFFFF"),
    hex("FFFFFFFFFFFFFF7F"),
    hex("0000000000000080"),
    hex("0000C07F"),
    hex("0000807F"),
    hex("'%s%n"),
    hex("ED959CE3"),
};

class Mutation {
public:
    Mutation(Script& script, unsigned seed) : m_script(script), m_dice(seed) {}

    // `limit` is a divisor, so it must be above zero.
    size_t below(size_t limit) { return m_dice() % limit; }

    /// Early places are likelier: the fields before a list would otherwise drown in it.
    void spoilField()
    {
        Bytes& payload = m_script[below(m_script.size())].payload;
        const Bytes& field = kAwkwardFields[below(kAwkwardFields.size())];
        // The inner draw sets a limit from 1 to size + 1 and the outer one a place below it, so
        // place 0 is the likeliest and a place equal to the size appends. With 10 bytes, an inner
        // draw of 3 leaves places 0 to 3.
        const size_t place = below(below(payload.size() + 1) + 1);
        payload.resize(std::max(payload.size(), place + field.size()));
        std::copy(field.begin(), field.end(), &payload[place]);
    }

    void insert(Step step)
    {
        // A full script loses a random step first, since `Siege::feed` ignores whatever comes
        // after the first `kMostSteps`.
        if (m_script.size() >= kMostSteps)
            m_script.erase(m_script.begin() + static_cast<ptrdiff_t>(below(m_script.size())));
        step.pace = static_cast<uint8_t>(m_dice());
        m_script.insert(m_script.begin() + static_cast<ptrdiff_t>(below(m_script.size() + 1)), std::move(step));
    }

private:
    Script& m_script;
    std::minstd_rand m_dice;
};

} // namespace

void mutate(Script& script, const Script& genuine, unsigned seed)
{
    constexpr size_t kWays = 6;
    Mutation mutation(script, seed);
    const size_t way = mutation.below(kWays);
    // An empty script has no payload to spoil, so it gets a genuine step whatever was drawn.
    if (way == 0 || script.empty())
        mutation.insert(genuine[mutation.below(genuine.size())]);
    else if (way == 1)
        mutation.insert({.kind = Step::Kind::Tap, .choice = static_cast<uint8_t>(mutation.below(UINT8_MAX))});
    else
        mutation.spoilField();
}
