// The profession-situation links' service: a pair created once, both ends required, deletion.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include "school/services/people/ServiceRelationProfessionSituation.h"
#include "tests/support/school/services/people/AideLiensProfessionSituation.h"

namespace qv {
namespace test {
namespace {

using ServiceRelationProfessionSituation = ServicesEleves;

TEST_F(ServiceRelationProfessionSituation, UnePaireUneFoisEtSesDeuxBoutsExigent) {
  VerifierLiensProfessionSituation(*FBase, GetServiceRelationProfessionSituation(Liste()));
}

}  // namespace
}  // namespace test
}  // namespace qv
