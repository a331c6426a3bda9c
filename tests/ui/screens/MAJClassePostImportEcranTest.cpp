// The screen of the class and group changes after an import: its cells' texts from the rows,
// the check-all picture's three states and a pupil's tick.
#include <gtest/gtest.h>

#include "ui/screens/EcnMAJClassePostImport.h"

namespace qv {
namespace {

// Fills the shared table of changes, builds the window over it and reads the cells and the
// selection state back without showing anything. The table has to exist before Ligne adds to it
// and before the window is constructed, and TearDown frees it after each test.
class EcranMAJClassePostImport : public testing::Test {
 protected:
  void SetUp() override { CreerTablesMAJClassePostImport(); }
  void TearDown() override { LibererTablesMAJClassePostImport(); }
  void Ligne(Cardinal AEleve, bool ATitre, bool AClasse, Cardinal AAncien, Cardinal ANouveau) {
    TypeMAJClassePostImport R{};
    R.IdentEleveVLT = AEleve;
    R.EnLigneTitre = ATitre;
    R.RessourceClasse = AClasse;
    R.NumeroOldRessource = AAncien;
    R.NumeroNewRessource = ANouveau;
    TableMAJClassePostImport()->Creer(R);
  }
};

TEST_F(EcranMAJClassePostImport, TextesEtSelection) {
  // Two pupils, 10 and 11, each with a title row followed by its detail rows; a zero resource
  // number means none on that side.
  Ligne(10, true, false, 0, 0);
  Ligne(10, false, true, 0, 0);
  Ligne(10, false, false, 4, 0);
  Ligne(11, true, false, 0, 0);
  Ligne(11, false, false, 0, 4);
  TContexteMAJClassePostImport C;
  C.SourceImport = 0;
  TFicheMAJClassePostImport F(C);
  // One more than the five rows created. TexteCellule and BasculerEleve count from 0 over the
  // created rows, so 1 is the class row of pupil 10.
  EXPECT_EQ(F.ListeEleves->RowCount(), 6);
  EXPECT_EQ(F.TexteCellule(1, 2), QStringLiteral("Aucune classe dans VELTRAC"));
  EXPECT_EQ(F.TexteCellule(1, 3), QStringLiteral("Aucune classe dans SCONET"));
  EXPECT_TRUE(F.TexteCellule(2, 2).startsWith(QStringLiteral("Groupe ")));
  EXPECT_EQ(F.TexteCellule(2, 3), QStringLiteral("-"));
  EXPECT_TRUE(F.TexteCellule(4, 3).startsWith(QStringLiteral("Groupe ")));
  EXPECT_EQ(F.TexteCellule(4, 2), QStringLiteral("-"));
  EXPECT_TRUE(F.BtnAnnuler->isHidden());

  EXPECT_EQ(F.EtatSelection(), 0);
  EXPECT_EQ(F.ImgCocherDecocher->toolTip(), QStringLiteral("Tout cocher"));
  F.BasculerEleve(2);  // not a title row: nothing
  EXPECT_EQ(F.EtatSelection(), 0);
  // Row 3 is the title of pupil 11. One pupil of two ticked gives the middle state, 1.
  F.BasculerEleve(3);
  EXPECT_EQ(F.EtatSelection(), 1);
  EXPECT_EQ(F.ListeEleves->LibelleSelection()->Caption(), QStringLiteral("1"));
  EXPECT_EQ(F.ImgCocherDecocher->toolTip(), QStringLiteral("Tout cocher"));
  // From the middle state the click ticks everyone; a second click is needed to untick.
  F.CocherDecocherTout();
  EXPECT_EQ(F.EtatSelection(), 2);
  EXPECT_EQ(F.ImgCocherDecocher->toolTip(), QStringLiteral("Tout décocher"));
  F.CocherDecocherTout();
  EXPECT_EQ(F.EtatSelection(), 0);
}

}  // namespace
}  // namespace qv
