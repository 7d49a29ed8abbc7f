#pragma once

#include "app/Language.h"

#include <map>
#include <string>
#include <vector>

/// The lines among which one manager chooses in one situation.
using AssistSayChunk = std::vector<std::string>;

/// A situation in which the managers speak.
struct AssistSay {
    int index = 0;
    std::string disc;
    std::map<int, AssistSayChunk> byManager;
};

/// What the managers say, in one language.
class Assisters {
public:
    static inline Assisters* m_pInst = nullptr;

    Assisters();
    Assisters(const Assisters&) = delete;
    Assisters& operator=(const Assisters&) = delete;
    ~Assisters();

    /// Always true: without their table the managers are silent.
    bool Initialize(Language language);
    void Finailize();

    /// Picks one of manager `who`'s lines at random; leaves `out` alone when there is none. `when` is the situation's
    /// position in the file, whatever its "index" says.
    bool GetSayTableWhoWhen(int who, int when, std::string& out) const;

private:
    std::vector<AssistSay> m_situations;
};
