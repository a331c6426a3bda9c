// A school's client programs on one served base, all from one address (loopback), one pair after
// another: each pair logs in and is offered the school's proxies, however many came before.
#include <gtest/gtest.h>

#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"

namespace qv {
namespace {

using ClientsNombreuxReseau = essai::EcoleServieTest;

TEST_F(ClientsNombreuxReseau, DouzePairesSeLoguentLUneApresLAutre) {
  for (int Paire = 0; Paire < 12; ++Paire) {
    SCOPED_TRACE(Paire);
    ASSERT_NO_THROW(AvecDeuxClients([](essai::TDeuxClients& C) { EXPECT_FALSE(essai::ReponseException(C.Proxies)); }));
  }
}

}  // namespace
}  // namespace qv
