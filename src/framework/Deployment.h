#pragma once

#include <cstdint>
#include <string>

/// What differs from one installation of the service to another: the package's "deployment.json".
struct Deployment {
    /// Must equal the servers'.
    struct Cipher {
        uint16_t seed = 0;
        uint16_t multiplier = 0;
        uint16_t addend = 0;
    };

    /// Read on first use and constant from then on, so safe from any thread. A bad file is recorded as a problem.
    static const Deployment& shared();

    std::string loginHost;
    std::string storeAddress;
    std::string promotionHost;
    std::string promotionKey;
    Cipher cipher;
};
