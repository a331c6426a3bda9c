// The student-match screen under the offscreen platform: one pair shows one data row under the
// titles, the form as wide as its columns, the national import's texts, "O/N" inverted by the
// row's modification, and "Terminer l'import" closing it validated.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "ui/screens/EcnCorrespondanceEleve.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {
namespace test {
namespace {

class FicheCorrespondanceEleveEcran : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    TypeEleve E{};
    E.Ident = 10;
    E.Nom = u"Martin";
    E.Prenom = u"Jean";
    FEleve = FBase->Table<TXiEleve>()->CreerArticleSansControle(E);
    FMatcheur = std::make_unique<TUtilitaireCorrespondanceEleve>(FBase, tiSconet, TypeSetDonneeImportKRT{});
    FMatcheur->OuvrirCorrespondanceEleve();
    FMatcheur->AjouterCorresponanceEleve({u"Martin", u"Jehan", EncodeDate(2014, 3, 9), FEleve, true});
  }
  void TearDown() override {
    TFicheModale::DefinirPilote({});
    FMatcheur.reset();
    BaseCourante::TearDown();
  }
  Cardinal FEleve = 0;
  std::unique_ptr<TUtilitaireCorrespondanceEleve> FMatcheur;
};

TEST_F(FicheCorrespondanceEleveEcran, UneLigneLesTextesEtLaValidation) {
  bool Montree = false;
  TFicheModale::DefinirPilote([&](TFicheModale& AFiche) {
    auto& F = dynamic_cast<TFicheCorrespondanceEleve&>(AFiche);
    Montree = true;
    EXPECT_EQ(F.Caption(), u"Mise à jour des élèves");
    EXPECT_EQ(F.PanelTitre->text().toStdU16String(), u"TABLEAU DE CORRESPONDANCE DES ÉLÈVES SCONET/VELTRAC");
    EXPECT_EQ(F.LabelIdentiteGEP->text().toStdU16String(), u"Identité SCONET");
    EXPECT_EQ(F.BtnValider->Caption(), u"Terminer l'import");
    EXPECT_EQ(F.ListeEleves->Liste()->RowCount(), 2);
    // 730 pixels of columns, 20 for the list's edge, 20 for the form's.
    EXPECT_EQ(F.ListeEleves->width(), 750);
    EXPECT_EQ(F.ClientWidth(), 770);
    EXPECT_TRUE(F.Ligne(0).Cellules[2].Rouge);
    EXPECT_FALSE(F.Ligne(0).Cellules[1].Rouge);
    F.ModifierLigne(0);
    EXPECT_FALSE(F.Ligne(0).Correspond);
    EXPECT_FALSE(FMatcheur->ContenuDeLigne(1).Correspond);
    F.ModifierLigne(0);
    EXPECT_TRUE(F.Ligne(0).Correspond);
    F.BtnValiderClick();
  });
  EXPECT_TRUE(AfficherCorrespondancesElevesEcran(*FMatcheur, nullptr, nullptr));
  EXPECT_TRUE(Montree);
}

}  // namespace
}  // namespace test
}  // namespace qv
