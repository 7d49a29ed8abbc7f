#pragma once

/// The player's options. A change reaches the store only through `setOption`.
class LocalConfigData {
public:
    static inline LocalConfigData* m_pInst = nullptr;

    /// Reads the store; the values below stand for what it lacks.
    LocalConfigData();
    ~LocalConfigData();

    /// Writes every option and flushes the store.
    void setOption() const;

    bool m_bMusic = true;
    bool m_bEffects = true;
    bool m_bVibration = true;
    bool m_bPush = true;
    bool m_bBattleOff = true;
    bool m_bTermsAccepted = false;
};
