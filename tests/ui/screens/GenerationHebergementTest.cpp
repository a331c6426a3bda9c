// The hosting files screen: the statistics' text, the archives written into the folder chosen
// (no photos archive for a base without photo), the refused replacement that leaves the files
// and cancels, and a cancelled choice that writes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/core/base/DossierTemporaire.h"
#include "ui/screens/FicheGenerationFichiersHebergement.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

TEST(StatistiquesHebergement, UneLigneParArchiveNonVide) {
  // The wording is chosen from the extension, and one that is not known falls back on "éléments
  // inconnus". Archives at zero are skipped, the given order is kept, and the line breaks stand
  // between lines only, with none at the end.
  EXPECT_EQ(TFrameMessageStatsHebergement::MessageStatistiques(
                {{u"C.HCourriers", 3}, {u"C.HDocJoints", 0}, {u"C.HDocJointEtablissement", 2}, {u"C.HPhotos", 12},
                 {u"C.zip", 1}}),
            u"- 3 courriers archivés générés (fichier C.HCourriers)\r\n"
            u"- 2 documents joints établissement générés (fichier C.HDocJointEtablissement)\r\n"
            u"- 12 photos générées (fichier C.HPhotos)\r\n"
            u"- 1 éléments inconnus (fichier C.zip)");
  // When every count is zero the text is empty.
  EXPECT_EQ(TFrameMessageStatsHebergement::MessageStatistiques({{u"C.HPhotos", 0}}), u"");
}

// The base, the source files and the destination are all under a temporary folder. The two
// callbacks record what they are asked, and the records add up over the screens created in the
// same test.
class Hebergement : public testing::Test {
 protected:
  void SetUp() override {
    D.Ecrire("bases/College.vlt", "base");
    D.Ecrire("racine/courriers/lettre.txt", "");
    fs::create_directories(D.Chemin() / "dest");
  }
  // Builds a screen ready to generate without any dialog. A test that needs another answer
  // replaces the callback afterwards.
  std::unique_ptr<TFicheGenerationFichiersHebergement> Fiche() {
    auto F = std::make_unique<TFicheGenerationFichiersHebergement>(D.Texte("bases/College.vlt"), 0);
    F->FDossiers = {};
    F->FDossiers.RacinePhotos = F->FDossiers.RacineCourriers = F->FDossiers.RacineArchives = F->FDossiers.RacineDocJoints =
        F->FDossiers.RacineDocJointEtablissement = D.Texte("racine");
    F->ChoisirDestination = [this](String& ADossier) {
      // The parameter works both ways: it arrives with the proposed folder, noted here, and leaves
      // with the folder chosen.
      Proposes.push_back(ADossier);
      ADossier = D.Texte("dest");
      return true;
    };
    F->Confirmer = [this](const String& AQuestion) {
      Questions.push_back(AQuestion);
      return Remplacer;
    };
    F->FEditNumeroHebergement->setText(QStringLiteral(" 77 "));
    return F;
  }
  std::vector<std::string> Contenu(const char* ADossier) {
    std::vector<std::string> R;
    for (const auto& E : fs::directory_iterator(D.Chemin() / ADossier)) R.push_back(E.path().filename().string());
    // The iteration order of a directory is not specified, so the names are sorted before they are
    // compared.
    std::sort(R.begin(), R.end());
    return R;
  }
  DossierTemporaire D;
  std::vector<String> Proposes, Questions;
  bool Remplacer = false;
};

TEST_F(Hebergement, ArchivesDansLeDossierChoisiPuisRemplacementRefuse) {
  auto F = Fiche();
  // 1 is returned after a generation and, as the last test shows, after a cancelled choice too; 2
  // is kept for a refused replacement.
  EXPECT_EQ(F->Generer(), 1);
  ASSERT_EQ(Proposes.size(), 1u);
  EXPECT_NE(Proposes[0].find(u"Hébergement de College"), String::npos);
  // The proposed folder this run made and did not keep is gone.
  EXPECT_FALSE(fs::exists(D.Chemin() / "bases" / u8"Hébergement de College"));
  EXPECT_TRUE(Questions.empty());
  // No photo: no photos archive.
  EXPECT_EQ(Contenu("dest"), (std::vector<std::string>{"College.HVLT"}));
  EXPECT_EQ(F->FNombres[1], 0);

  // Compared after the second run: an unchanged time shows that the archive was not rewritten,
  // which its name alone could not show.
  const auto Avant = fs::last_write_time(D.Chemin() / "dest" / "College.HVLT");
  auto G = Fiche();
  EXPECT_EQ(G->Generer(), 2);
  ASSERT_EQ(Questions.size(), 1u);
  EXPECT_EQ(Questions[0], u"Des fichiers générés pour la base College existent déjà. Voulez-vous les remplacer ?");
  EXPECT_EQ(fs::last_write_time(D.Chemin() / "dest" / "College.HVLT"), Avant);
  EXPECT_EQ(Contenu("dest"), (std::vector<std::string>{"College.HVLT"}));

  // The question is asked again on the third run, bringing the total to 2, and this time the
  // generation goes through.
  Remplacer = true;
  auto H = Fiche();
  EXPECT_EQ(H->Generer(), 1);
  EXPECT_EQ(Questions.size(), 2u);
}

TEST_F(Hebergement, ChoixAnnuleRienNEstEcrit) {
  auto F = Fiche();
  F->ChoisirDestination = [](String&) { return false; };
  EXPECT_EQ(F->Generer(), 1);
  EXPECT_TRUE(Contenu("dest").empty());
  // The folder proposed beside the base must not remain either once the choice is cancelled.
  EXPECT_EQ(Contenu("bases"), (std::vector<std::string>{"College.vlt"}));
}

}  // namespace
}  // namespace qv
