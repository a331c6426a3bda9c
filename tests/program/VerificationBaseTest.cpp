// The verification of a stopped base by the administration command: its titles and progress
// lines, the backup a correcting run makes before anything, and an interrupted or killed run
// that leaves the base file byte for byte.
#include <sys/file.h>

#include "tests/program/AideProgramme.h"
#include "tests/program/AideBasesServeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace {

// Every file below the folder, hidden ones aside, with its bytes.
std::map<std::string, std::string> FichiersDuDossierVerifie(const fs::path& ADossier) {
  std::map<std::string, std::string> R;
  for (const auto& F : fs::recursive_directory_iterator(ADossier))
    if (F.is_regular_file() && fs::relative(F.path(), ADossier).string()[0] != '.')
      R[fs::relative(F.path(), ADossier).string()] = Lire(F.path());
  return R;
}

// Whether the file appears within two minutes (the command stopped at its latch creates it).
bool AttendreLatchVerification(const fs::path& AFichier) {
  for (int I = 0; I < 6000 && !fs::exists(AFichier); ++I) ::usleep(20'000);
  return fs::exists(AFichier);
}

// The files of a folder whose names start with APrefixe.
size_t FichiersCommencantPar(const fs::path& ADossier, const std::string& APrefixe) {
  size_t N = 0;
  if (!fs::exists(ADossier)) return 0;
  for (const auto& F : fs::directory_iterator(ADossier))
    if (F.path().filename().string().rfind(APrefixe, 0) == 0) ++N;
  return N;
}

class VerificationBaseParLaCommande : public Programme {};

TEST_F(VerificationBaseParLaCommande, RapportSauvegardeEtArrets) {
  const fs::path Dossier = Racine() / "verification";
  fs::create_directories(Dossier);
  const fs::path Base = Dossier / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
      << Lire(Racine() / "creation.txt");
  const std::string Octets = Lire(Base);
  const auto Avant = FichiersDuDossierVerifie(Dossier);

  // Wrong command lines, a missing base.
  const struct {
    std::vector<std::string> Parametres;
    int Code;
  } Refus[] = {
      {{"verifier-base"}, 2},
      {{"verifier-base", Base.string(), "--inconnu"}, 2},
      {{"verifier-base", Base.string(), (Dossier / "autre.vlt").string()}, 2},
      {{"verifier-base", (Dossier / "absente.vlt").string()}, 1},
  };
  for (const auto& R : Refus) {
    EXPECT_EQ(Administrer(R.Parametres, "refus.txt"), R.Code) << Lire(Racine() / "refus.txt");
    EXPECT_EQ(FichiersDuDossierVerifie(Dossier), Avant);
  }

  // The new base has nothing to report: the title alone, a progress line per table of each pass.
  ASSERT_EQ(Administrer({"verifier-base", Base.string()}, "verification.txt"), 0) << Lire(Racine() / "verification.txt");
  const std::string Sortie = Lire(Racine() / "verification.txt");
  EXPECT_NE(Sortie.find("Aucune erreur base de données détectée ! ("), std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find("Références : table 1 sur "), std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find("Vérifications métiers : table 1 sur "), std::string::npos) << Sortie;
  EXPECT_LT(Sortie.find("Références : table 1 sur "), Sortie.find("Vérifications métiers : table 1 sur "));
  EXPECT_EQ(Lire(Base), Octets);
  EXPECT_EQ(FichiersDuDossierVerifie(Dossier), Avant);

  // Corrected: the backup first, the base's bytes in it; nothing to correct, the file untouched.
  ASSERT_EQ(Administrer({"verifier-base", Base.string(), "--corriger"}, "correction.txt"), 0)
      << Lire(Racine() / "correction.txt");
  const std::string Correction = Lire(Racine() / "correction.txt");
  EXPECT_NE(Correction.find("Aucune correction nécessaire de la base de données !"), std::string::npos) << Correction;
  const fs::path Sauvegardes = Dossier / "Sauvegardes_ecole";
  ASSERT_EQ(FichiersCommencantPar(Sauvegardes, "ecole_avant_correction_"), 1u) << Correction;
  const size_t Ligne = Correction.find("Sauvegarde de la base avant correction : ");
  ASSERT_NE(Ligne, std::string::npos) << Correction;
  EXPECT_LT(Ligne, Correction.find("Références : table 1 sur "));
  EXPECT_EQ(Lire(Base), Octets);

  // Interrupted (SIGINT) or killed (SIGKILL) once the references are corrected: the base stays
  // byte for byte, no corrected copy is left, the backup made before stays.
  const fs::path Point = Racine() / "point-verification";
  for (const int Signal : {SIGINT, SIGKILL}) {
    SCOPED_TRACE(Signal);
    fs::remove(Point);
    FEnvironnementEnPlus = {"QV_POINT_ARRET_VERIFICATION=" + Point.string()};
    const size_t SauvegardesAvant = FichiersCommencantPar(Sauvegardes, "ecole_avant_correction_");
    const pid_t P = LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(),
                                    {"verifier-base", Base.string(), "--corriger"}, "arret.txt");
    ASSERT_GT(P, 0);
    ASSERT_TRUE(AttendreLatchVerification(Point)) << Lire(Racine() / "arret.txt");
    EXPECT_EQ(FichiersCommencantPar(Sauvegardes, "ecole_avant_correction_"), SauvegardesAvant + 1);
    ::kill(P, Signal);
    const int Code = Attendre(P);
    if (Signal == SIGINT) {
      EXPECT_EQ(Code, 1);
      EXPECT_NE(Lire(Racine() / "arret.txt").find("Vérification interrompue : la base n'a pas été modifiée."),
                std::string::npos)
          << Lire(Racine() / "arret.txt");
    }
    EXPECT_EQ(Lire(Base), Octets);
    EXPECT_EQ(FichiersCommencantPar(Dossier, ".ecole-corrigee-"), 0u);
    FEnvironnementEnPlus.clear();
  }

  // Refused while the server holds its instance.
  const int Verrou = ::open((Racine() / "verrous" / "VELTRAC Serveur 21.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(Verrou, 0);
  ASSERT_EQ(::flock(Verrou, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(Administrer({"verifier-base", Base.string(), "--corriger"}, "refus.txt"), 1);
  EXPECT_NE(Lire(Racine() / "refus.txt").find("Le serveur est en cours d'exécution : une base ne se vérifie que serveur arrêté."),
            std::string::npos)
      << Lire(Racine() / "refus.txt");
  ::close(Verrou);
  EXPECT_EQ(Lire(Base), Octets);
}


// A student whose name ends with a blank: reported by the domain checks under the exact titles;
// corrected, the backup still holds the fault and the corrected base, read again, has none.
TEST_F(VerificationBaseParLaCommande, NomAvecEspaceSignaleEtCorrige) {
  Cardinal Numero = 0;
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    test::AjouterClasseEtEleve(X);
    auto& Eleves = *X.Table<TXiEleve>();
    Numero = Eleves.ListeNumeros().back();
    TypeEleve E = Eleves.Lire(Numero);
    E.Nom = u"Martin ";
    Eleves.Modifier(Numero, &E);
  });
  ASSERT_NE(Numero, 0u);
  const std::string Octets = Lire(Base);
  const std::string Ligne = "Le nom ou prénom de l'élève numéro " + std::to_string(Numero) + " contient des espaces\n";

  EXPECT_EQ(Administrer({"verifier-base", Base.string()}, "verification.txt"), 3) << Lire(Racine() / "verification.txt");
  const std::string Sortie = Lire(Racine() / "verification.txt");
  const size_t Titre = Sortie.find("Erreur base de données (");
  ASSERT_NE(Titre, std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find(" ms)\nDETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEleve)\n" + Ligne, Titre),
            std::string::npos)
      << Sortie;
  EXPECT_EQ(Lire(Base), Octets);

  ASSERT_EQ(Administrer({"verifier-base", Base.string(), "--corriger"}, "correction.txt"), 3)
      << Lire(Racine() / "correction.txt");
  const std::string Correction = Lire(Racine() / "correction.txt");
  EXPECT_NE(Correction.find("Correction base de données\nDETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEleve)\n" +
                            Ligne + "Correction nom et prénom de l'élève numéro " + std::to_string(Numero) + "\n"),
            std::string::npos)
      << Correction;
  const fs::path Sauvegardes = Racine() / "Sauvegardes_ecole";
  ASSERT_EQ(FichiersCommencantPar(Sauvegardes, "ecole_avant_correction_"), 1u) << Correction;
  fs::path Sauvegarde;
  for (const auto& F : fs::directory_iterator(Sauvegardes))
    if (F.path().extension() == ".vlt") Sauvegarde = F.path();
  EXPECT_EQ(Administrer({"verifier-base", Sauvegarde.string()}, "sauvegarde.txt"), 3) << Lire(Racine() / "sauvegarde.txt");
  EXPECT_NE(Lire(Racine() / "sauvegarde.txt").find(Ligne), std::string::npos);
  EXPECT_EQ(Administrer({"verifier-base", Base.string()}, "apres.txt"), 0) << Lire(Racine() / "apres.txt");
  EXPECT_EQ(FichiersCommencantPar(Racine(), ".ecole-corrigee-"), 0u);
  // The report left in the journal's folder.
  EXPECT_GE(FichiersCommencantPar(Racine() / "donnees" / "Quorvale" / "JournalEvenements", "VerificationBase_"), 1u);
}

// One fault of each kind of table the base verifier holds beside the students: an unused login,
// a teacher's unknown individual number, a class and a subject whose names end with a blank,
// each reported by the command with its exact text.
TEST_F(VerificationBaseParLaCommande, UneFauteParGenreDeTable) {
  Cardinal Login = 0, Professeur = 0, Classe = 0, Matiere = 0;
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    test::AjouterClasseEtEleve(X);
    Login = test::CreerAuthentifiant(X, u"PERSONNE", GAut_Dorvan, GConnex_Eleves);
    auto& Professeurs = *X.Table<TXiProfesseur>();
    Professeur = Professeurs.NumeroDeIdent(
        test::CreerProfesseurAvecLogin(X, u"Roux", u"ROUX", u"mdp", test::CreerProfilProfesseur(X, u"Profil")));
    TypeProfesseur P = Professeurs.Lire(Professeur);
    P.NumeroIndividu = u"X123";
    Professeurs.Modifier(Professeur, &P);
    auto& Classes = *X.Table<TXiClasse>();
    Classe = Classes.ListeNumeros().back();
    TypeClasse K = Classes.Lire(Classe);
    K.Nom = u"6A ";
    Classes.Modifier(Classe, &K);
    TypeMatiere M;
    X.Table<TXiMatiere>()->InitialiserContenu(M);
    M.Code = u" HG";
    M.Libelle = u"Histoire";
    M.NumeroMetaMatiere = X.Table<TXiMatiere>()->Lire(X.Table<TXiMatiere>()->ListeNumeros().front()).NumeroMetaMatiere;
    Matiere = X.Table<TXiMatiere>()->Creer(M);
  });
  ASSERT_NE(Matiere, 0u);
  EXPECT_EQ(Administrer({"verifier-base", Base.string()}, "verification.txt"), 3) << Lire(Racine() / "verification.txt");
  const std::string Sortie = Lire(Racine() / "verification.txt");
  for (const std::string& Ligne : {
           "Article n'est pas référencé !!! (Table TXiAuthentifiant ArticleNumero " + std::to_string(Login) + ")\n",
           "NumeroIndividu non vide et non connu dans la table des professeurs STS numéro " + std::to_string(Professeur) +
               "\n",
           "Le nom de la classe numéro " + std::to_string(Classe) + " contient des espaces\n",
           "Le code ou libellé de la matière " + std::to_string(Matiere) + " contient des espaces\n",
       })
    EXPECT_NE(Sortie.find(Ligne), std::string::npos) << Ligne << Sortie;
}

}  // namespace
}  // namespace qv
