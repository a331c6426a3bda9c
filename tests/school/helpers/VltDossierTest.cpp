// The duplicated dossiers of the punishments deleted through the dossiers' service: a punishment
// whose elements each sit alone keeps the dossier of its highest-numbered element; one with an
// element sharing its dossier loses every single-element dossier; one element alone is left.
#include "AideBaseCourante.h"

#include "school/helpers/VltDossier.h"
#include "school/helpers/VltVieScolaire.h"
#include "school/services/people/ServicesDisciplineProvisoires.h"
#include "school/tables/assessment/TableDor_Dossier.h"
#include "school/tables/assessment/TableDor_ElementDossier.h"
#include "school/tables/assessment/TableDor_Punition.h"

namespace qv {
namespace {

class VltDossier : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    if (!Liste()->ProxyRecense(IServiceDossier::IID)) Creer<TServiceDossierProvisoire>(Liste(), FBase);
  }
  void TearDown() override {
    InstallerCorrectionDossiersAvant9_0_0_11({});
    BaseCourante::TearDown();
  }
  Cardinal Punition() {
    TypePunition P{};
    P.Ident = ++FIdent;
    return FBase->Table<TXiPunition>()->CreerArticleSansControle(P);
  }
  Cardinal Dossier() {
    TypeDossier D{};
    D.Ident = ++FIdent;
    return FBase->Table<TXiDossier>()->CreerArticleSansControle(D);
  }
  Cardinal Element(Cardinal ADossier, TypeGenreElementDossier AGenre, Cardinal ANumero) {
    return FBase->Table<TXiElementDossier>()->CreerArticleSansControle({++FIdent, ADossier, AGenre, ANumero, false});
  }
  bool Existe(Cardinal ADossier) const { return FBase->Table<TXiDossier>()->ArticleExiste(ADossier); }
  Cardinal FIdent = 700;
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

}  // namespace
}  // namespace qv
