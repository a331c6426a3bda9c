// A fresh folder for one test (under $QV_TEST_TMP, else the test framework's temporary folder),
// removed with everything in it at the end of the test.
#pragma once

#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {

using test::DossierTemporaire;

}  // namespace qv
