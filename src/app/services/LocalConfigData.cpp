/*
 * Copies the player's options between the members and the user defaults, with `kOptions` pairing
 * each key with its member. The constructor and `setOption` both walk that list, so an option
 * without a row there is neither read nor written.
 */
#include "app/services/LocalConfigData.h"

#include "engine/core/UserDefaults.h"

namespace {

struct Option {
    const char* key;
    bool LocalConfigData::*member;
};

constexpr Option kOptions[] = {
    {"GameOptBGM", &LocalConfigData::m_bMusic},           {"GameOptEFF", &LocalConfigData::m_bEffects},
    {"GameOptVIB", &LocalConfigData::m_bVibration},       {"GameOptPush", &LocalConfigData::m_bPush},
    {"GameOptBattleOff", &LocalConfigData::m_bBattleOff}, {"GameOptTerms", &LocalConfigData::m_bTermsAccepted},
};

} // namespace

LocalConfigData::LocalConfigData()
{
    // The member's initial value is passed as the default, so an absent key leaves it unchanged.
    for (const auto& [key, member] : kOptions)
        this->*member = UserDefaults::shared().getBool(key, this->*member);
}

LocalConfigData::~LocalConfigData()
{
    if (m_pInst == this)
        m_pInst = nullptr;
}

void LocalConfigData::setOption() const
{
    for (const auto& [key, member] : kOptions)
        UserDefaults::shared().setBool(key, this->*member);
    UserDefaults::shared().flush();
}
