// The duplicated dossiers of the punishments deleted through the dossiers' service: a punishment
// whose elements each sit alone keeps the dossier of its highest-numbered element; one with an
// element sharing its dossier loses every single-element dossier; one element alone is left.
#include "tests/school/services/life/AideDossiers.h"

#include "school/services/life/VltDossier.h"
#include "school/services/life/VltVieScolaire.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/services/life/ServiceDossier.h"
#include "school/services/life/ServiceElementDossier.h"

namespace qv {
namespace {

class VltDossier : public test::BaseDossiers {
 protected:
  void SetUp() override {
    BaseDossiers::SetUp();
    if (!Liste()->ProxyRecense(IServiceDossier::IID)) Creer<TServiceDossier>(Liste(), FBase);
    if (!Liste()->ProxyRecense(IServiceElementDossier::IID)) Creer<TServiceElementDossier>(Liste(), FBase);
  }
  void TearDown() override {
    InstallerCorrectionDossiersAvant9_0_0_11({});
    BaseDossiers::TearDown();
  }
  bool Existe(Cardinal ADossier) const { return FBase->Table<TXiDossier>()->ArticleExiste(ADossier); }
};

TEST_F(VltDossier, DossiersEnDoubleDesPunitions) {
  const Cardinal Seuls = Punition(), Partage = Punition(), Unique = Punition();
  const Cardinal D1 = Dossier(), D2 = Dossier(), D3 = Dossier();
  // The highest-numbered element is the one of D1.
  Element(D3, GE_Punition, Seuls);
  Element(D2, GE_Punition, Seuls);
  Element(D1, GE_Punition, Seuls);
  const Cardinal Commun = Dossier(), Seul = Dossier(), DeLUnique = Dossier();
  Element(Commun, GE_Punition, Partage);
  Element(Commun, GE_Sanction, 1);
  Element(Seul, GE_Punition, Partage);
  Element(DeLUnique, GE_Punition, Unique);

  FNetBase->SetVersion(CreerVersion({9, 0, 0, 10}), false);
  InstallerSuppressionDossiersEnDoubleDesPunitions();
  ASSERT_TRUE(CorrigerDossiersAvant9_0_0_11());
  EXPECT_TRUE(Existe(D1));
  EXPECT_FALSE(Existe(D2));
  EXPECT_FALSE(Existe(D3));
  EXPECT_TRUE(Existe(Commun));
  EXPECT_FALSE(Existe(Seul));
  EXPECT_TRUE(Existe(DeLUnique));
  EXPECT_EQ(FBase->Table<TXiElementDossier>()->GetListeElementsDe(Seuls, GE_Punition).size(), 1u);
  EXPECT_EQ(SupprimerDossiersEnDoubleDesPunitions(), 0);  // nothing left to do
}

// The post-load step runs the correction by the version the file was read at: the base itself
// is at the program's version by then.
TEST_F(VltDossier, LEtapeApresChargementSuitLaVersionLue) {
  const auto SansEtapes = [] {
    for (Integer E = 0; E <= ECC_CriteresDerniers; ++E) DefinirEtapeCorrection(static_cast<TypeEtapeCorrection>(E), {});
  };
  SansEtapes();
  const Cardinal P = Punition();
  const Cardinal D1 = Dossier(), D2 = Dossier();
  Element(D1, GE_Punition, P);
  Element(D2, GE_Punition, P);
  FNetBase->SetVersion(CreerVersion({21}), false);
  InstallerSuppressionDossiersEnDoubleDesPunitions();
  CorrigerApresChargement(CreerVersion({9, 0, 0, 11}), *FNetBase);
  EXPECT_TRUE(Existe(D1) && Existe(D2));
  CorrigerApresChargement(CreerVersion({9, 0, 0, 10}), *FNetBase);
  EXPECT_NE(Existe(D1), Existe(D2));
  SansEtapes();
}

}  // namespace
}  // namespace qv
