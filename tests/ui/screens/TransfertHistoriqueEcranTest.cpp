// The confirmation of a previous year's averages: its rows and hints, the values' column wide
// enough for the widest value, and its answer by button.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "ui/screens/EcnTransfertHistorique.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {
namespace {

// Installs a pilot for one scope. DefinirPilote returns the pilot it replaces, and the destructor
// puts that one back, so no later dialog is driven by this test's lambda.
struct PiloteTemporaire {
  explicit PiloteTemporaire(TFicheModale::TPilote P) : Ancien(TFicheModale::DefinirPilote(std::move(P))) {}
  ~PiloteTemporaire() { TFicheModale::DefinirPilote(Ancien); }
  TFicheModale::TPilote Ancien;
};

// Fills some of the fields and leaves the rest at their defaults, which the list shows as "Aucune"
// in row 4. The school's name is deliberately long, to test the column's width.
TInfosTransfertHistorique Infos() {
  TInfosTransfertHistorique I;
  I.NomBase = u"Base";
  I.Etablissement = u"Collège Jean Moulin de la ville nouvelle";
  I.AnneeDebut = 2025;
  I.AnneeFin = 2026;
  I.NombreNiveaux = 4;
  return I;
}

TEST(TransfertHistoriqueEcran, LignesIndicesEtLargeur) {
  TFicheTransfertHistorique F;
  F.InitialiserImport(Infos());
  EXPECT_EQ(F.PanelTitre->text(), QString("Importation des moyennes de la base de l'année 2025-2026"));
  // Stops the test on a wrong count, because item() returns null outside the table and the lines
  // below dereference it.
  ASSERT_EQ(F.Liste->rowCount(), 7);
  EXPECT_EQ(F.Liste->item(0, 0)->text(), QString("Nom de la base"));
  EXPECT_TRUE(F.Liste->item(0, 0)->font().bold());
  EXPECT_EQ(F.Liste->item(3, 1)->text(), QString("4"));
  EXPECT_EQ(F.Liste->item(4, 1)->text(), QString("Aucune"));
  EXPECT_TRUE(F.Liste->item(4, 1)->toolTip().isEmpty());
  EXPECT_EQ(F.Liste->item(1, 1)->toolTip(), QString("Collège Jean Moulin de la ville nouvelle"));
  // Measured with the cell's own font, so the check holds whatever font the machine supplies.
  const int Texte = QFontMetrics(F.Liste->item(1, 1)->font()).horizontalAdvance(F.Liste->item(1, 1)->text());
  EXPECT_GE(F.LargeurColonneValeurs(), Texte);
  EXPECT_EQ(F.Liste->columnWidth(1), F.LargeurColonneValeurs());
}

TEST(TransfertHistoriqueEcran, ValiderConfirmeAnnulerRefuse) {
  for (const bool Valider : {true, false}) {
    PiloteTemporaire P([&](TFicheModale& AFiche) {
      auto& F = static_cast<TFicheTransfertHistorique&>(AFiche);
      (Valider ? F.BoutonValider : F.BoutonAnnuler)->DeclencherClic();
    });
    EXPECT_EQ(ConfirmerTransfertHistorique(Infos()), Valider);
  }
}

}  // namespace
}  // namespace qv
