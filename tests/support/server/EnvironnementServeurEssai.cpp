#include "tests/support/server/EnvironnementServeurEssai.h"

namespace qv::essai {

// The descriptions of the test service that tells who calls it, defined once for the tests.
QV_DEFINIR_INFOS_SERVICE(IServiceAppelantEssai)

}  // namespace qv::essai
