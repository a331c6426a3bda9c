// The regimes found by their label, the punishment natures walked in ident order, and the older
// dossiers' correction run by version.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "core/objets/Version.h"
#include "school/services/life/VltVieScolaire.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/people/TableDor_RegimeEleve.h"

namespace qv {
namespace {

// Covers three independent helpers: the look-up of regimes by label, the walk through punishment
// natures and the correction tied to the base's version. The first two work with the table's
// cursor, which is state shared between calls, so the tests check where it stands as well as what
// is returned. The correction is a function installed from outside, and has to be removed after
// each test.
class VltVieScolaire : public test::BaseCourante {
 protected:
  void TearDown() override {
    // The installed function captures a local variable of its test by reference; left in place, it
    // would refer to a variable that no longer exists.
    InstallerCorrectionDossiersAvant9_0_0_11({});
    BaseCourante::TearDown();
  }
  Cardinal Regime(const String& ALibelle) {
    TypeRegimeEleve R{};
    FBase->Table<TXiRegimeEleve>()->InitialiserContenu(R);
    R.Ident = ++FIdent;
    R.LibelleLong = ALibelle;
    return FBase->Table<TXiRegimeEleve>()->CreerArticleSansControle(R);
  }
  Cardinal FIdent = 500;
};

TEST_F(VltVieScolaire, RegimesParLibelle) {
  const Cardinal Externe = Regime(u"Externe libre"), Interne = Regime(u"Interne au lycée");
  TXiRegimeEleve& T = *FBase->Table<TXiRegimeEleve>();
  EXPECT_EQ(NumeroRegimeDeLibelle(u"Interne au lycée"), Interne);
  EXPECT_EQ(NumeroRegimeDeLibelle(u"Demi-pension"), 0u);
  // Unlike the number look-up, a successful call here moves the cursor to the regime found;
  // LibelleRegimeCourant later reads from that position.
  ASSERT_TRUE(RegimeDeLibelleExiste(u"Externe libre"));
  EXPECT_EQ(T.Courant().NumeroArticleCourant(), Externe);
  // Looking a number up leaves the cursor; a label none has, too.
  EXPECT_EQ(NumeroRegimeDeLibelle(u"Interne au lycée"), Interne);
  EXPECT_FALSE(RegimeDeLibelleExiste(u"Demi-pension"));
  EXPECT_EQ(T.Courant().NumeroArticleCourant(), Externe);
  EXPECT_EQ(LibelleRegimeCourant(true), u"Externe libre");
  // The boarders' label, whatever its case, left out only when asked.
  ASSERT_TRUE(RegimeDeLibelleExiste(u"Interne au lycée"));
  EXPECT_EQ(LibelleRegimeCourant(false), u"Interne au lycée");
  EXPECT_EQ(LibelleRegimeCourant(true), u"");
}

TEST_F(VltVieScolaire, NaturesDePunitionParIdent) {
  auto& Natures = *FBase->Table<TXiNaturePunition>();
  // Created out of order so that 10, 20, 30 can only come from the walk's own sorting.
  for (Cardinal Ident : {30u, 10u, 20u}) {
    TypeNaturePunition N{};
    N.Ident = Ident;
    N.Libelle = u"N" + IntToStr(Integer(Ident));
    ASSERT_NE(Natures.CreerArticleSansControle(N), 0u);
  }
  std::vector<Cardinal> Vus;
  // Answering true stops the walk. It does so at 20, so 30 is not visited and the walk itself
  // returns true; a callback that answers false throughout sees all three and gets false.
  const auto Noter = [&] {
    Vus.push_back(Natures.Courant().Contenu.Ident);
    return Vus.back() == 20;
  };
  EXPECT_TRUE(ParcourirNaturesPunition(Noter));
  EXPECT_EQ(Vus, (std::vector<Cardinal>{10, 20}));
  Vus.clear();
  EXPECT_FALSE(ParcourirNaturesPunition([&] {
    Vus.push_back(Natures.Courant().Contenu.Ident);
    return false;
  }));
  EXPECT_EQ(Vus, (std::vector<Cardinal>{10, 20, 30}));
}

TEST_F(VltVieScolaire, CorrectionDesDossiersSelonLaVersion) {
  Integer Corrections = 0;
  // One step below the limit, so the false that follows is due to the absent correction and not to
  // the version.
  FNetBase->SetVersion(CreerVersion({9, 0, 0, 10}), false);
  EXPECT_FALSE(CorrigerDossiersAvant9_0_0_11());  // none installed
  InstallerCorrectionDossiersAvant9_0_0_11([&] { ++Corrections; });
  EXPECT_TRUE(CorrigerDossiersAvant9_0_0_11());
  FNetBase->SetVersion(CreerVersion({9, 0, 0, 11}), false);
  EXPECT_FALSE(CorrigerDossiersAvant9_0_0_11());
  EXPECT_EQ(Corrections, 1);
}

}  // namespace
}  // namespace qv
