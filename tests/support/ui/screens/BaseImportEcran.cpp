/*
 * Drives a test fixture by hand, without a test runner: SetUp runs in the constructor and TearDown
 * in the destructor, so the base lasts as long as the object.
 */
#include "tests/support/ui/screens/BaseImportEcran.h"

#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/services/communication/ServicesParametres.h"
#include "school/services/teaching/VltMatiere.h"

namespace qv {
namespace test {

// The fixture's base, set up and torn down around the window's test.
struct TBaseImportEcran::TBase : BaseCourante {
  TBase() { SetUp(); }
  ~TBase() override {
    // The service was made on the fixture's list and base, so it is let go before TearDown.
    FImportKrt = nullptr;
    TearDown();
  }
  // Empty, needed only so that the fixture can be instantiated.
  void TestBody() override {}
  void AjouterServiceParametresImportKrt() { FImportKrt = Creer<TServiceParametresImportKrt>(Liste(), FBase); }
  TRef<TServiceParametresImportKrt> FImportKrt;
};

TBaseImportEcran::TBaseImportEcran() : FBase(std::make_unique<TBase>()) {}
// Defined here, where TBase is complete, as unique_ptr needs to delete it.
TBaseImportEcran::~TBaseImportEcran() = default;

void TBaseImportEcran::AjouterServiceParametresImportKrt() {
  FBase->AjouterServiceParametresImportKrt();
}

Cardinal TBaseImportEcran::Matiere(const String& ALibelle, const String& ACode) { return TMatiere::GetArticleNumero(ALibelle, ACode); }

}  // namespace test
}  // namespace qv
