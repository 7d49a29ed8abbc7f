#pragma once

#include <cstdint>
#include <string>

class OxMemStream;

/// The settings that the servers hand down, and my hearts. Times are server times, in seconds.
class GmGameInfo {
public:
    static inline GmGameInfo* m_pInst = nullptr;

    GmGameInfo() { m_pInst = this; }
    GmGameInfo(const GmGameInfo&) = delete;
    GmGameInfo& operator=(const GmGameInfo&) = delete;
    ~GmGameInfo();

    /// Reads the game-info notice, which also sets the server clock of the model and of the timers.
    void Serialize(OxMemStream& payload);
    /// Takes the server's count. With a base above 0, hearts regenerate from then on in periods counted from it.
    void SetHearts(int32_t hearts, int64_t regenBase);

    std::string m_strNotice; ///< The address of the notice page, or empty.
    int32_t m_nInfoVal = 0;
    int16_t m_sHeartCap = 5; ///< Hearts regenerate up to this; gifts may take them beyond.
    int32_t m_nHeartRegenSec = 0;
    int64_t m_llInfoVal2 = 0;
    int64_t m_llSeasonResetTime = 0;
    int32_t m_nHeartSendSec = 600; ///< Before the same friend can be sent another.
    int32_t m_nKeepDays = 7;
    int64_t m_llHeartRegenBase = 0; ///< 0 while no heart is regenerating.
    int32_t m_nHeart = 0;
    float m_fInfoScale = 1; ///< The version that the settings show.
    uint16_t m_wClientVersion = 0;
};
