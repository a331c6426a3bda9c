// The server component on 127.0.0.1 with a users base in memory and a test client on plain
// sockets.
#include "net/serveur/ServeurQv.h"

#include <gtest/gtest.h>

namespace {

TEST(ServeurQv, EnTeteCompile) { SUCCEED(); }

}  // namespace
