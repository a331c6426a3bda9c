// The SCONET import screen under the offscreen platform: the export's students' and common files
// picked in the folder fill their rows; the same students' file picked twice keeps one row; a
// common file of another export date turns the dates red, says so once and keeps "Importer"
// disabled; both options off disable it too; "Importer" without the students' file is refused;
// the choice handed back names the files and the options.
#include <gtest/gtest.h>

#include <QApplication>
#include <fstream>
#include <sstream>

#include "core/base/DateHeure.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/EcnImportSconetVLT.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/QVbsSkinShellCtrls.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& AChemin) {
  std::ifstream F(AChemin, std::ios::binary);
  std::stringstream S;
  S << F.rdbuf();
  return S.str();
}

struct Boites {
  Boites() {
    Ancien = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String& ATitre, Byte, Byte, IControleAffichage*,
                                bool, bool) {
      Messages.push_back(ATitre + u"|" + AMessage);
      return mrOk;
    };
  }
  ~Boites() { AfficheurMessage() = Ancien; }
  std::vector<String> Messages;
  TAfficheurMessage Ancien;
};

class FicheImportSconetEcran : public testing::Test {
 protected:
  void SetUp() override {
    const char* Donnees = std::getenv("QV_DONNEES_NATIONALES");
    ASSERT_NE(Donnees, nullptr);
    const fs::path Sconet = fs::path(Donnees) / "sconet" / "donnees";
    for (const char* N : {"Eleves.xml", "Commun.xml"}) fs::copy_file(Sconet / N, FDossier.Chemin() / N);
    std::string Commun = Lire(Sconet / "Commun.xml");
    const size_t P = Commun.find("05/09/2026");
    ASSERT_NE(P, std::string::npos);
    Commun.replace(P, 10, "06/09/2026");
    std::ofstream(FDossier.Chemin() / "CommunLendemain.xml", std::ios::binary) << Commun;
  }
  // Selects those files of the folder in the file list.
  void Selectionner(TFicheImportSconet& F, std::initializer_list<const char*> ANoms) {
    F.ShellListView1->clearSelection();
    for (const char* N : ANoms) {
      const QModelIndex I = F.ShellListView1->Modele()->index(QString::fromStdString((FDossier.Chemin() / N).string()));
      F.ShellListView1->selectionModel()->select(I, QItemSelectionModel::Select);
    }
  }
  test::DossierTemporaire FDossier;
};

TEST_F(FicheImportSconetEcran, ChoixDesFichiersEtOptions) {
  TFicheImportSconet F(Utf8VersString(FDossier.Chemin().string()), EncodeDate(2026, 9, 1), EncodeDate(2027, 6, 30));
  EXPECT_EQ(F.Caption(), u"Récupération des élèves et de leurs données depuis SCONET");
  EXPECT_TRUE(F.CBImporterNouvellesDonnees->Checked());
  EXPECT_TRUE(F.CBMiseAJour->Checked());
  EXPECT_FALSE(F.BoutonCharger->isEnabled());
  Boites B;
  // "Importer" without the students' file.
  F.BoutonChargerClick();
  ASSERT_EQ(B.Messages.size(), 1u);
  EXPECT_NE(B.Messages[0].find(u"Le fichier xml contenant les élèves est obligatoire."), String::npos);

  Selectionner(F, {"Eleves.xml", "Commun.xml"});
  EXPECT_TRUE(F.BtnAssociation->isEnabled());
  F.BtnAssociationClick();
  EXPECT_EQ(B.Messages.size(), 1u);
  bool Rouge = true;
  EXPECT_EQ(F.TexteCellule(0, 1, Rouge), QStringLiteral("Eleves.xml"));
  EXPECT_EQ(F.TexteCellule(0, 3, Rouge), QStringLiteral("0750001A"));
  EXPECT_FALSE(Rouge);
  EXPECT_EQ(F.TexteCellule(4, 2, Rouge), QStringLiteral("05/09/2026"));
  EXPECT_TRUE(F.BoutonCharger->isEnabled());
  // The same file picked again keeps one row.
  Selectionner(F, {"Eleves.xml"});
  F.BtnAssociationClick();
  EXPECT_EQ(F.Choix().Fichiers.size(), 2u);

  // Another export date: the dates red, said once, "Importer" disabled.
  Selectionner(F, {"CommunLendemain.xml"});
  F.BtnAssociationClick();
  ASSERT_EQ(B.Messages.size(), 2u);
  EXPECT_EQ(B.Messages[1], u"Fichiers incorrects|La date d'export des fichiers doit être identique.");
  F.TexteCellule(0, 2, Rouge);
  EXPECT_TRUE(Rouge);
  EXPECT_FALSE(F.BoutonCharger->isEnabled());
  Selectionner(F, {"Commun.xml"});
  F.BtnAssociationClick();
  EXPECT_TRUE(F.BoutonCharger->isEnabled());

  // Both options off.
  F.CBImporterNouvellesDonnees->SetChecked(false);
  F.CBMiseAJour->SetChecked(false);
  EXPECT_FALSE(F.BoutonCharger->isEnabled());
  F.CBMiseAJour->SetChecked(true);
  EXPECT_TRUE(F.BoutonCharger->isEnabled());
  const TChoixImportSconet C = F.Choix();
  EXPECT_FALSE(C.NouveauxEleves);
  EXPECT_TRUE(C.MiseAJour);
  EXPECT_EQ(C.DateReference, EncodeDate(2026, 9, 1));
  // Its row deleted, the students' file is no longer chosen.
  F.RetirerLigne(0);
  EXPECT_EQ(F.Choix().Fichiers.size(), 1u);
}

}  // namespace
}  // namespace qv
