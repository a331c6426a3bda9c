// quorvale-admin import-automatique as the README writes it: a daily import at 07:00 from a folder
// stored in the base and read back; the other product's import refused without --remplacer,
// switched with it; wrong command lines and a missing folder leave the base byte for byte.
#include <cmath>

#include "core/base/DateHeure.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/program/AideProgramme.h"

namespace qv {
namespace {

// Sets the automatic import of a base through quorvale-admin and checks both the printed text and
// the settings actually stored. SetUp creates an empty base with the command itself and a folder
// to read from. Reglages reopens the base read only to fetch the settings, while Octets gives its
// raw bytes to prove that a refused command wrote nothing. The first test is one sequence in which
// each step starts from the settings left by the previous one, so its order matters.
class ImportAutomatiqueParLaCommande : public Programme {
 protected:
  void SetUp() override {
    Programme::SetUp();
    if (HasFatalFailure()) return;
    FDossierBase = Racine() / "auto";
    fs::create_directories(FDossierBase);
    FBase = FDossierBase / "ecole.vlt";
    // The space in the name checks that such a folder is stored and printed whole.
    FLecture = Racine() / "export krt";
    fs::create_directories(FLecture);
    ASSERT_EQ(Administrer({"creer-base", FBase.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
        << Lire(Racine() / "creation.txt");
  }
  // Uses EXPECT with an explicit return because the fatal ASSERT macros work only in functions
  // returning void. Without a server the caller gets default settings and the test is already
  // marked as failed.
  TypeParametresLectureAutoKrT Reglages() {
    TypeParametresLectureAutoKrT R;
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    EXPECT_NE(Servie, nullptr);
    if (!Servie) return R;
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(FBase.string()), {GOF_LectureSeule}, Erreur);
    EXPECT_FALSE(Erreur && Erreur->EstErreur());
    // Fetched while the base is still open; the caller uses the result after it is closed.
    R = Servie->GetBaseXiVlt()->Parametres<TParametresTachesAuto>()->GetParametresLectureAutoKrT();
    Servie->Fermer(false, 0, nullptr, 0);
    return R;
  }
  std::string Octets() { return Lire(FBase); }
  fs::path FDossierBase, FBase, FLecture;
};

TEST_F(ImportAutomatiqueParLaCommande, QuotidienPuisLAutreProduitAvecRemplacer) {
  const std::string B = FBase.string();
  // The folder is given with a slash and a space at its end. The stored and printed paths are
  // expected without them.
  ASSERT_EQ(Administrer({"import-automatique", B, "krt", "--quotidien", "07:00", "--dossier", FLecture.string() + "/ "},
                        "quotidien.txt"),
            0)
      << Lire(Racine() / "quotidien.txt");
  const std::string Sortie = Lire(Racine() / "quotidien.txt");
  EXPECT_NE(Sortie.find("Import automatique depuis KRT : chaque jour à 07:00"), std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find("Dossier lu : " + FLecture.string()), std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find("Prochain import : "), std::string::npos) << Sortie;
  TypeParametresLectureAutoKrT R = Reglages();
  EXPECT_EQ(R.FrequenceDActivation, FA_Jour);
  EXPECT_EQ(R.ImportAutomatiqueDe, TI_KRT);
  EXPECT_EQ(R.RepertoireDeLecture, Utf8VersString(FLecture.string()));
  // The next import at 07:00, today when still to come, else tomorrow: within a day from now.
  EXPECT_NEAR(R.HeureImport, 7.0 / 24, 1e-6);
  // A date is a number of days whose fraction is the time, so removing the whole days leaves the
  // hour: 07:00 is 7/24, about 0.291667. The tolerance of 1e-6 day is under a tenth of a second.
  EXPECT_NEAR(R.DateTimeProchainImportAutoKrT - std::floor(R.DateTimeProchainImportAutoKrT), 7.0 / 24, 1e-6);
  EXPECT_GT(R.DateTimeProchainImportAutoKrT, Now());
  // Run at 09:00, for example, the next import is tomorrow at 07:00, 22 hours ahead and so within
  // the day allowed.
  EXPECT_LE(R.DateTimeProchainImportAutoKrT, Now() + 1);

  // The planning product's import would replace it: refused without --remplacer.
  const std::string Avant = Octets();
  // A valid command line refused because of the base's current settings, hence 1.
  EXPECT_EQ(Administrer({"import-automatique", B, "zq", "--permanent"}, "zq.txt"), 1);
  EXPECT_NE(Lire(Racine() / "zq.txt").find("L'import automatique depuis KRT est actif"), std::string::npos)
      << Lire(Racine() / "zq.txt");
  EXPECT_EQ(Octets(), Avant);
  ASSERT_EQ(Administrer({"import-automatique", B, "zq", "--permanent", "--remplacer"}, "zq.txt"), 0)
      << Lire(Racine() / "zq.txt");
  EXPECT_NE(Lire(Racine() / "zq.txt").find("depuis ZELMORANTIQUE : toutes les 5 minutes"), std::string::npos);
  R = Reglages();
  EXPECT_EQ(R.FrequenceDActivation, FA_Permanente);
  EXPECT_EQ(R.ImportAutomatiqueDe, TI_ZQ);
  // A permanent import has no next date: the one left by the daily import must be reset to 0.
  EXPECT_EQ(R.DateTimeProchainImportAutoKrT, 0);

  // Every N hours: the interval kept, the next import at once.
  ASSERT_EQ(Administrer({"import-automatique", B, "zq", "--toutes-les", "3"}, "n.txt"), 0) << Lire(Racine() / "n.txt");
  R = Reglages();
  EXPECT_EQ(R.FrequenceDActivation, FA_NHeure);
  EXPECT_EQ(R.IntervalleDImport, 3u);
  // No --remplacer here or for the interval above, since the product stays the same.
  ASSERT_EQ(Administrer({"import-automatique", B, "zq", "--aucun"}, "aucun.txt"), 0);
  EXPECT_EQ(Reglages().FrequenceDActivation, FA_Aucune);
}

// Each row must give its exact code and leave the base unchanged, so one snapshot serves them all.
TEST_F(ImportAutomatiqueParLaCommande, LesRefusLaissentLaBaseTelleQuelle) {
  const std::string B = FBase.string(), Avant = Octets();
  // Code 2 is for a line wrong in itself: an hour past 23:59 or without its leading zero, an
  // interval of 0 or 13, a blank folder, two frequencies at once. Code 1 is for a well-formed line
  // naming a folder or base that does not exist.
  const struct {
    std::vector<std::string> Parametres;
    int Code;
  } Refus[] = {
      {{"import-automatique", B}, 2},
      {{"import-automatique", B, "edt", "--aucun"}, 2},
      {{"import-automatique", B, "krt"}, 2},
      {{"import-automatique", B, "krt", "--aucun", "--permanent"}, 2},
      {{"import-automatique", B, "krt", "--quotidien", "24:00"}, 2},
      {{"import-automatique", B, "krt", "--quotidien", "7:00"}, 2},
      {{"import-automatique", B, "krt", "--toutes-les", "0"}, 2},
      {{"import-automatique", B, "krt", "--toutes-les", "13"}, 2},
      {{"import-automatique", B, "krt", "--permanent", "--dossier", "  "}, 2},
      {{"import-automatique", B, "krt", "--permanent", "--inconnu"}, 2},
      {{"import-automatique", B, "krt", "--permanent", "--dossier", (Racine() / "absent").string()}, 1},
      {{"import-automatique", (FDossierBase / "absente.vlt").string(), "krt", "--permanent"}, 1},
  };
  for (const auto& R : Refus) {
    // The option is the fourth parameter; the shorter rows have none, and the size test avoids
    // reading past their end.
    SCOPED_TRACE(R.Parametres.size() > 3 ? R.Parametres[3] : "");
    EXPECT_EQ(Administrer(R.Parametres, "refus.txt"), R.Code) << Lire(Racine() / "refus.txt");
    EXPECT_EQ(Octets(), Avant);
  }
}

}  // namespace
}  // namespace qv
