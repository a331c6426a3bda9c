// The base journal's service: a new entry stamped with the clock and this application, or the
// model kept whole; entries never unique; the journal read newest first; its deletions.
#include <gtest/gtest.h>

#include <vector>

#include "app/InformationApplication.h"
#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/services/teaching/ServiceInformationBase.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tables/ResultatOperationTableau.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

// Runs the base journal's service against a base of its own for each test, and reads the outcome
// straight from the journal table rather than through the service. The clock and the application
// extension are global, so they are installed before the service is created and taken out again
// after each test. A test moves time by assigning FMaintenant, which the installed clock reads
// whenever it is called.
class ServiceInformationBase : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda captures the fixture, not a value, so a later assignment to FMaintenant changes
    // the time given. What DefinirHorloge returns is kept for TearDown.
    FHorloge = DefinirHorloge([this] { return FMaintenant; });
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       TRef<IInterface>(Creer<TInformationApplicationVT>().get()));
    Creer<TServiceInformationBase>(&FEnvironnement.FListe, nullptr, FBase.get());
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    // The test clock holds this fixture's address; left installed, it would read a destroyed
    // object at the next call.
    DefinirHorloge(FHorloge);
  }
  TRef<IServiceInformationBase> Service() { return GetServiceInformationBase(&FEnvironnement.FListe); }
  TXiInformationBase& Journal() { return *FBase->Table<TXiInformationBase>(); }
  // A model that differs from a new entry in every field.
  static TypeInformationBase Modele() {
    TypeInformationBase M{};
    M.Ident = 77;
    M.Date = 1234.5;
    M.Operation = IBO_Conversion;
    M.ResultatOperation = IBR_Echec;
    M.ComplementInfo = u"complément";
    M.ApplicationInfo.Version = {u"AUTRE", 9, 8, 7, 6};
    M.ApplicationInfo.IDNomProduit = u"Autre";
    M.ApplicationInfo.TypeAppli = IBTA_Relais;
    M.ApplicationInfo.PaysDistribution = IBP_MAROC;
    M.ApplicationInfo.TitreApplication = u"Autre titre";
    M.BaseInfo = {u"VLT", 20, 0, 0, 3};
    return M;
  }

  // A TDateTime counts days, so the added half is noon.
  TDateTime FMaintenant = EncodeDate(2026, 12, 14) + 0.5;
  THorloge FHorloge;
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  // Declared after FBase because its initialiser takes FBase.get(); members are built in
  // declaration order and destroyed in reverse.
  TEnvironnementServices FEnvironnement{FBase.get()};
};

TEST_F(ServiceInformationBase, CreationSurModeleOuEntreeNeuve) {
  TypeInformationBase Neuve;
  // The table's own initialisation gives the expected application details. The assertion on the
  // type shows they differ from the model's IBTA_Relais, without which the comparison below could
  // pass by accident.
  Journal().InitialiserContenu(Neuve);
  ASSERT_EQ(Neuve.ApplicationInfo.TypeAppli, IBTA_Serveur);  // this application, not the model's
  TypeInformationBase M = Modele();
  Cardinal N = 0;
  // With false, the date and the application are replaced, so 1234.5 gives way to the clock, while
  // the operation, result, complement and base details still come from the model.
  Service()->CreerSurModele(M, false, N);
  TypeInformationBase E = Journal().Lire(N);
  EXPECT_EQ(E.Date, FMaintenant);
  EXPECT_EQ(E.ApplicationInfo, Neuve.ApplicationInfo);
  EXPECT_EQ(E.Operation, IBO_Conversion);
  EXPECT_EQ(E.ResultatOperation, IBR_Echec);
  EXPECT_EQ(E.ComplementInfo, u"complément");
  EXPECT_EQ(E.BaseInfo, M.BaseInfo);

  Service()->CreerSurModele(M, true, N);
  E = Journal().Lire(N);
  TypeInformationBase Attendu = Modele();
  // The number is the one field not taken from the model (77 there), so it is copied over and the
  // equality covers the rest, date included.
  Attendu.Ident = E.Ident;
  EXPECT_EQ(E, Attendu);

  Service()->Creer(IBO_ImportSTSMaj, N);
  E = Journal().Lire(N);
  EXPECT_EQ(E.Operation, IBO_ImportSTSMaj);
  EXPECT_EQ(E.ResultatOperation, IBR_Ok);
  EXPECT_EQ(E.Date, FMaintenant);
  EXPECT_EQ(E.BaseInfo, TypeInfoBaseVersion{});
}

TEST_F(ServiceInformationBase, DeuxEntreesDUneOperationLuesLesPlusRecentesDAbord) {
  std::vector<Cardinal> Crees;
  // Neither sorted nor distinct: the order read back cannot be that of creation, and the second
  // 300 shows that two entries with the same operation and date are both accepted.
  for (TDateTime Date : {100.0, 300.0, 200.0, 300.0}) {
    FMaintenant = Date;
    Cardinal N = 0;
    Service()->Creer(IBO_Creation, N);
    Crees.push_back(N);
  }
  std::vector<TDateTime> Lues;
  TypeParcoursXi P;
  Journal().InitialiserParcoursIndex(Journal().FIndexDate, P);
  while (Journal().Suivant(P)) Lues.push_back(TXiInformationBase::ArticleParcours(P)->FContenu.Date);
  EXPECT_EQ(Lues, (std::vector<TDateTime>{300, 300, 200, 100}));

  Service()->ModifierResultatOperation(Crees[0], IBR_Echec);
  EXPECT_EQ(Journal().Lire(Crees[0]).ResultatOperation, IBR_Echec);
  Service()->Supprimer(Crees[1]);
  EXPECT_FALSE(Journal().ArticleExiste(Crees[1]));
  // Number 0 and a number already deleted are refused in the same way.
  EXPECT_THROW(Service()->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->Supprimer(Crees[1]), EExceptionArticleInexistant);
}

TEST_F(ServiceInformationBase, SuppressionDeToutesLesEntrees) {
  // An empty journal: nothing to delete, no failure under any option.
  for (auto Option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    const TRef<IResultat> R = Service()->SupprimerToutes(Option);
    // The first two options return a null result when nothing fails; the third hands back an
    // object even for an empty journal, hence the test on R before it is used.
    EXPECT_EQ(R != nullptr, Option == OOT_ContinuerSiErreurRetourSucces);
    if (R) {
      EXPECT_FALSE(R->EstErreur());
    }
  }
  Cardinal N = 0;
  for (int I = 0; I < 3; ++I) Service()->Creer(IBO_Creation, N);
  const TRef<IResultat> R = Service()->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 3);
  EXPECT_EQ(Journal().NombreArticles(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
