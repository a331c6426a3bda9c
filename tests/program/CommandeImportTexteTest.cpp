// quorvale-admin importer: wrong command lines and refusals that leave the base file byte for byte.
#include <sys/file.h>

#include "tests/program/AideBasesServeur.h"
#include "tests/program/AideProgramme.h"

namespace qv {
namespace {

// Every file of the folder, hidden ones included, with its bytes.
std::map<std::string, std::string> FichiersDuDossierImporte(const fs::path& ADossier) {
  std::map<std::string, std::string> R;
  for (const auto& F : fs::directory_iterator(ADossier))
    if (F.is_regular_file()) R[F.path().filename().string()] = Lire(F.path());
  return R;
}

class ImportTexteParLaCommande : public Programme {
 protected:
  // A base made by the command and a students' file beside it.
  void SetUp() override {
    Programme::SetUp();
    if (HasFatalFailure()) return;
    FDossierBase = Racine() / "import";
    fs::create_directories(FDossierBase);
    FBase = FDossierBase / "ecole.vlt";
    ASSERT_EQ(Administrer({"creer-base", FBase.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
        << Lire(Racine() / "creation.txt");
    FFichier = Racine() / "eleves.csv";
    std::ofstream(FFichier, std::ios::binary) << "NOM;PRENOM\r\nMartin;Paul\r\n";
  }
  fs::path FDossierBase, FBase, FFichier;
};

TEST_F(ImportTexteParLaCommande, LesRefusLaissentLaBaseTelleQuelle) {
  const auto Avant = FichiersDuDossierImporte(FDossierBase);
  const std::string B = FBase.string(), F = FFichier.string();
  const struct {
    std::vector<std::string> Parametres;
    int Code;
    const char* Message;  // on the error output, when given
  } Refus[] = {
      {{"importer", B, "Etudiants", F}, 2, nullptr},
      {{"importer", B, "Etudiants", "--colonne", "1=NOM"}, 2, nullptr},
      {{"importer", B, "Etudiants", F, "--colonne", "0=NOM"}, 2, nullptr},
      {{"importer", B, "Etudiants", F, "--colonne", "NOM"}, 2, nullptr},
      {{"importer", B, "Etudiants", F, "--colonne", "1="}, 2, nullptr},
      {{"importer", B, "Etudiants", F, "--colonne", "1=NOM", "--separateur", "ab"}, 2, nullptr},
      {{"importer", B, "Etudiants", F, "--colonne", "1=NOM", "--entete", "x"}, 2, nullptr},
      {{"importer", B, "Etudiants", F, "--colonne", "1=NOM", "--encodage", "latin1"}, 2, nullptr},
      {{"importer", B, "Etudiants", F, "--colonne", "1=NOM", "--inconnu"}, 2, nullptr},
      {{"importer", B, "Etudiants", F, "--colonne", "1=NOM", "--rapport"}, 2, nullptr},
      {{"importer", (FDossierBase / "absente.vlt").string(), "Etudiants", F, "--colonne", "1=NOM"}, 1, "La base "},
      {{"importer", B, "Inconnue", F, "--colonne", "1=NOM"}, 1, "Table d'import inconnue : Inconnue (tables : Etudiants, "},
      {{"importer", B, "Etudiants", (Racine() / "absent.csv").string(), "--colonne", "1=NOM"}, 1,
       "ne peut être lu"},
  };
  for (const auto& R : Refus) {
    SCOPED_TRACE(R.Parametres.size());
    EXPECT_EQ(Administrer(R.Parametres, "refus.txt"), R.Code) << Lire(Racine() / "refus.txt");
    if (R.Message) EXPECT_NE(Lire(Racine() / "refus.txt").find(R.Message), std::string::npos) << Lire(Racine() / "refus.txt");
    EXPECT_EQ(FichiersDuDossierImporte(FDossierBase), Avant);
  }

  // Refused while the server holds its instance.
  const int Verrou = ::open((Racine() / "verrous" / "VELTRAC Serveur 21.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(Verrou, 0);
  ASSERT_EQ(::flock(Verrou, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(Administrer({"importer", B, "Etudiants", F, "--colonne", "1=NOM"}, "refus.txt"), 1);
  EXPECT_NE(Lire(Racine() / "refus.txt").find("Le serveur est en cours d'exécution : une base ne s'importe que serveur arrêté."),
            std::string::npos)
      << Lire(Racine() / "refus.txt");
  ::close(Verrou);
  EXPECT_EQ(FichiersDuDossierImporte(FDossierBase), Avant);
}

}  // namespace
}  // namespace qv
