// The screen of the class and group changes after an import: its texts from the rows, the
// check-all picture's three states and a pupil's tick.
#include "tests/school/helpers/AideBaseCourante.h"

#include <QApplication>

#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Groupe.h"
#include "ui/screens/EcnMAJClassePostImport.h"

namespace qv {
namespace test {
namespace {

// Fills the table of changes by hand, opens the screen on it and reads back its cells and
// selection. NouveauGroupe and Ligne write straight to the tables, so the rows must exist before
// the screen is constructed. The test then follows the selection through none, some and all
// pupils, and back to none.
class EcranMAJClassePostImport : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    CreerTablesMAJClassePostImport();
  }
  void TearDown() override {
    LibererTablesMAJClassePostImport();
    BaseCourante::TearDown();
  }
  Cardinal NouveauGroupe(const String& ANom) {
    TypeGroupe G{};
    // The number of groups grows with each creation, so two successive calls get different
    // identifiers.
    G.Ident = 500 + FBase->Table<TXiGroupe>()->NombreArticles();
    G.NomKRT = G.NomVELTRAC = ANom;
    return FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
  }
  void Ligne(Cardinal AEleve, bool ATitre, bool AClasse, Cardinal AAncien, Cardinal ANouveau) {
    TypeMAJClassePostImport R{};
    // The row holds the pupil's identifier, while the resources below are kept as article numbers;
    // 0 means no resource.
    R.IdentEleveVLT = FBase->Table<TXiEleve>()->IdentDeNumero(AEleve);
    R.EnLigneTitre = ATitre;
    R.RessourceClasse = AClasse;
    R.NumeroOldRessource = AAncien;
    R.NumeroNewRessource = ANouveau;
    TableMAJClassePostImport()->Creer(R);
  }
};

TEST_F(EcranMAJClassePostImport, TextesEtSelection) {
  NouveauGroupe(u"");
  const Cardinal G = NouveauGroupe(u"Latin");
  const Cardinal A = Eleve(u"Alpha"), B = Eleve(u"Beta");
  Ligne(A, true, false, 0, 0);
  Ligne(A, false, true, 0, 0);
  Ligne(A, false, false, G, 0);
  Ligne(B, true, false, 0, 0);
  Ligne(B, false, false, 0, G);
  TContexteMAJClassePostImport C;
  C.SourceImport = 0;
  TFicheMAJClassePostImport F(C);
  // Five rows were created and the list counts one more. Cell rows follow the order of creation
  // from 0: row 1 is Alpha's class, row 4 Beta's group.
  EXPECT_EQ(F.ListeEleves->RowCount(), 6);
  EXPECT_EQ(F.TexteCellule(1, 2), QStringLiteral("Aucune classe dans VELTRAC"));
  EXPECT_EQ(F.TexteCellule(1, 3), QStringLiteral("Aucune classe dans SCONET"));
  EXPECT_EQ(F.TexteCellule(2, 2), QStringLiteral("Groupe Latin"));
  // A missing group shows a dash, where a missing class has a sentence of its own.
  EXPECT_EQ(F.TexteCellule(2, 3), QStringLiteral("-"));
  EXPECT_EQ(F.TexteCellule(4, 3), QStringLiteral("Groupe Latin"));
  EXPECT_TRUE(F.BtnAnnuler->isHidden());

  EXPECT_EQ(F.EtatSelection(), 0);
  EXPECT_EQ(F.ImgCocherDecocher->toolTip(), QStringLiteral("Tout cocher"));
  F.BasculerEleve(2);  // not a title row: nothing
  EXPECT_EQ(F.EtatSelection(), 0);
  // Row 3 is Beta's title row: one pupil of two is ticked, hence state 1.
  F.BasculerEleve(3);
  EXPECT_EQ(F.EtatSelection(), 1);
  EXPECT_EQ(F.ListeEleves->LibelleSelection()->Caption(), QStringLiteral("1"));
  EXPECT_EQ(F.ImgCocherDecocher->toolTip(), QStringLiteral("Tout cocher"));
  // From a partial selection the picture ticks everybody; only from a full one does it untick.
  F.CocherDecocherTout();
  EXPECT_EQ(F.EtatSelection(), 2);
  EXPECT_EQ(F.ImgCocherDecocher->toolTip(), QStringLiteral("Tout décocher"));
  F.CocherDecocherTout();
  EXPECT_EQ(F.EtatSelection(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
