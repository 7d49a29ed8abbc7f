#pragma once

#include <cstdint>

namespace standin {

enum class Service { Login, Game };

/// The frames that have crossed one open connection.
struct Traffic {
    Service service = Service::Login;
    uint16_t clientPort = 0;
    uint32_t received = 0;
    uint32_t sent = 0;
};

} // namespace standin
