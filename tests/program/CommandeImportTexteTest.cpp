// quorvale-admin importer: wrong command lines and refusals that leave the base file byte for byte;
// a students' file of every kind of row (new, found, matched, moved, refused) with its report, the
// answers with and without --accepter-correspondances and --changements-classe, the former file
// kept as .bak; an import interrupted (SIGINT) or killed (SIGKILL) at a latch that leaves the base
// byte for byte; no login nor password in the output, the report or the journal.
#include <sys/file.h>

#include "core/base/DateHeure.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Classe.h"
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
      {{"importer", B, "Etudiants", F, "--colonne", "1=NOM", "--tout"}, 2, nullptr},
      {{"importer", (FDossierBase / "absente.vlt").string(), "Etudiants", F, "--colonne", "1=NOM"}, 1, "La base "},
      {{"importer", B, "Inconnue", F, "--colonne", "1=NOM"}, 1, "Table d'import inconnue : Inconnue (tables : Matieres, Enseignants, Classes, "},
      {{"importer", B, "Etudiants", (Racine() / "absent.csv").string(), "--colonne", "1=NOM"}, 1,
       "ne peut être lu"},
      // The workspace's columns only for a base that manages a digital workspace.
      {{"importer", B, "Etudiants", F, "--separateur", ";", "--colonne", "1=NOM", "--colonne", "2=LogENT"}, 1,
       "Champ inconnu de la table Etudiants : LogENT"},
  };
  for (const auto& R : Refus) {
    SCOPED_TRACE(R.Parametres.size());
    EXPECT_EQ(Administrer(R.Parametres, "refus.txt"), R.Code) << Lire(Racine() / "refus.txt");
    if (R.Message) {
      EXPECT_NE(Lire(Racine() / "refus.txt").find(R.Message), std::string::npos) << Lire(Racine() / "refus.txt");
    }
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

// --apercu prints each previewed line and its cells, the faults with their reasons, and leaves the
// base's folder byte for byte; a required field without column makes every line impossible.
TEST_F(ImportTexteParLaCommande, LApercuAfficheLesCellulesEtNEcritRien) {
  const fs::path Matieres = Racine() / "matieres.csv";
  std::ofstream(Matieres, std::ios::binary) << "LIBELLE;CODE\r\nFRANCAIS;FR\r\nUN LIBELLE BIEN TROP LONG POUR LE CHAMP;X\r\n";
  const auto Avant = FichiersDuDossierImporte(FDossierBase);
  const std::string B = FBase.string(), F = Matieres.string();
  ASSERT_EQ(Administrer({"importer", B, "Matieres", F, "--separateur", ";", "--colonne", "1=LIBELLE", "--colonne", "2=CODE", "--apercu"},
                        "apercu.txt"),
            0)
      << Lire(Racine() / "apercu.txt");
  EXPECT_NE(Lire(Racine() / "apercu.txt")
                .find("Ligne 2\n"
                      "  1 LIBELLE \"FRANCAIS\" : accepté\n"
                      "  2 CODE \"FR\" : accepté\n"
                      "Ligne 3\n"
                      "  1 LIBELLE \"UN LIBELLE BIEN TROP LONG POUR LE CHAMP\" : modifié : La valeur \"UN LIBELLE BIEN TROP LONG POUR LE "
                      "CHAMP\" est trop longue (39 caractères pour 30 caractères maximum)\n"
                      "  2 CODE \"X\" : accepté\n"),
            std::string::npos)
      << Lire(Racine() / "apercu.txt");
  EXPECT_EQ(FichiersDuDossierImporte(FDossierBase), Avant);

  ASSERT_EQ(Administrer({"importer", B, "Matieres", F, "--separateur", ";", "--colonne", "1=LIBELLE", "--apercu", "--tout"}, "apercu.txt"), 0)
      << Lire(Racine() / "apercu.txt");
  EXPECT_NE(Lire(Racine() / "apercu.txt")
                .find("Ligne 3 : import impossible : Le champ obligatoire \"Code\" n'est pas spécifié\n"
                      "  1 LIBELLE \"UN LIBELLE BIEN TROP LONG POUR LE CHAMP\"\n"
                      "  2 - \"X\""),
            std::string::npos)
      << Lire(Racine() / "apercu.txt");
  EXPECT_EQ(FichiersDuDossierImporte(FDossierBase), Avant);
}

// The students' columns of the files below.
const std::vector<std::string> KColonnes = {
    "--colonne", "1=NOM",          "--colonne", "2=PRENOM",         "--colonne", "3=DATEDENAIS",
    "--colonne", "4=Classe",       "--colonne", "5=NUMERONATI",     "--colonne", "6=Login",
    "--colonne", "7=MDP",          "--colonne", "8=Responsable1~NOM1", "--colonne", "9=Responsable1~UID1",
    "--colonne", "10=Responsable1~MDP1"};

// The secrets of the files: their logins and passwords as written and upper-cased.
const char* const KSecrets[] = {"lea.durand", "LEA.DURAND", "sEcret7", "SECRET7", "papa.durand", "PAPA.DURAND",
                                "pApa9", "PAPA9", "jean.petit", "JEAN.PETIT", "mOt8", "MOT8"};

class ImportElevesParLaCommande : public Programme {
 protected:
  // What the base file holds, read in this process without writing it.
  void LireBase(const fs::path& ABase, const std::function<void(TBaseXiVlt&)>& ALire) {
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    ASSERT_NE(Servie, nullptr);
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(ABase.string()), {GOF_LectureSeule}, Erreur);
    ASSERT_FALSE(Erreur && Erreur->EstErreur()) << StringVersUtf8(Erreur->GetMessage());
    ALire(*Servie->GetBaseXiVlt());
    Servie->Fermer(false, 0, nullptr, 0);
  }
  // Two days after the imports' reference date: today, or the school year's first date when today
  // lies outside the year.
  static TDateTime ApresReference(TBaseXiVlt& AXi) {
    const TParametresAnnee* A = AXi.Parametres<TParametresAnnee>();
    const TDateTime Premiere = A ? std::floor(A->GetPremiereDate()) : 0, Derniere = A ? std::floor(A->GetDerniereDate()) : 0;
    const TDateTime Aujourdhui = std::floor(Date());
    return (Aujourdhui < Premiere || Aujourdhui > Derniere ? Premiere : Aujourdhui) + 2;
  }
  // The class names of the student of that name at the date.
  static std::string Classes(TBaseXiVlt& AXi, const String& ANom, const String& APrenom, TDateTime ANaissance,
                             TDateTime ADate) {
    const Cardinal E = AXi.Table<TXiEleve>()->ChercherParNomPrenomNaissance(ANom, APrenom, ANaissance);
    if (E == 0) return "absent";
    std::string R;
    const TypeEnsembleCardinal C = AXi.Requetes<TRequetesEleveVlt>()->ClassesDEleveALaDate(E, ADate);
    for (Integer I = 0; I < static_cast<Integer>(C.Count()); ++I)
      R += (R.empty() ? "" : ",") + StringVersUtf8(AXi.Table<TXiClasse>()->Lire(C.GetElement(I)).Nom);
    return R;
  }
  int Importer(const fs::path& ABase, const fs::path& AFichier, const std::vector<std::string>& AEnPlus, const std::string& ASortie) {
    std::vector<std::string> P = {"importer", ABase.string(), "Etudiants", AFichier.string(), "--separateur", ";",
                                  "--encodage", "utf-8"};
    P.insert(P.end(), KColonnes.begin(), KColonnes.end());
    P.insert(P.end(), AEnPlus.begin(), AEnPlus.end());
    return Administrer(P, ASortie);
  }
  // No secret of the files in the text.
  static void SansSecret(const std::string& ATexte, const char* AOu) {
    for (const char* S : KSecrets) EXPECT_EQ(ATexte.find(S), std::string::npos) << S << " in " << AOu << ":\n" << ATexte;
  }
};

TEST_F(ImportElevesParLaCommande, RapportReponsesDesEcransEtAncienneBaseGardee) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) { test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt()); });
  const std::string Origine = Lire(Base);
  const TDateTime Lea = EncodeDate(2014, 2, 1), Jean = EncodeDate(2014, 6, 5);
  // Two new students in 6A with their logins and a legal guardian, a row refused (no surname),
  // a student in a new class; a header line.
  const fs::path Premier = Racine() / "eleves1.csv";
  std::ofstream(Premier, std::ios::binary)
      << "Nom;Prénom;Né le;Classe;INE;Login;MDP;Resp;Login resp;MDP resp\r\n"
         "Durand;Léa;01/02/2014;6A;N1;lea.durand;sEcret7;Durand;papa.durand;pApa9\r\n"
         ";Sans;01/01/2014;6A;;;;;;\r\n"
         "Petit;Jean;05/06/2014;6A;N2;jean.petit;mOt8;;;\r\n"
         "Roux;Zoé;07/08/2014;4C;;;;;;\r\n";
  const fs::path Rapport = Racine() / "rapport1.txt";
  ASSERT_EQ(Importer(Base, Premier, {"--rapport", Rapport.string()}, "import1.txt"), 0) << Lire(Racine() / "import1.txt");
  const std::string Sortie = Lire(Racine() / "import1.txt");
  // The students first (the import's main entity), then the others in the order first met: the
  // guardian of the first row, the class of the last; then the row refused, at its line.
  EXPECT_NE(Sortie.find("Rapport d'import\n\n- 3 élèves ont été ajoutés\n\nAutres données créées ou modifiées\n\n"
                        "- Un responsable a été ajouté\n- Une classe a été ajoutée\n\nLignes refusées :\n"
                        "Ligne 3 refusée : Le champ obligatoire \"NOM\" est vide\n"),
            std::string::npos)
      << Sortie;
  // The report file holds the report, UTF-8; the former base kept beside as .bak.
  const std::string Ecrit = Lire(Rapport);
  EXPECT_NE(Ecrit.find("- 3 élèves ont été ajoutés"), std::string::npos) << Ecrit;
  EXPECT_EQ(Lire(Base.string() + ".bak"), Origine);
  SansSecret(Sortie, "the output");
  SansSecret(Ecrit, "the report");
  LireBase(Base, [&](TBaseXiVlt& X) {
    EXPECT_EQ(Classes(X, u"Durand", u"Léa", Lea, ApresReference(X)), "6A");
    EXPECT_EQ(Classes(X, u"Roux", u"Zoé", EncodeDate(2014, 8, 7), ApresReference(X)), "4C");
    EXPECT_EQ(X.Table<TXiEleve>()->ChercherParNomPrenomNaissance(u"", u"Sans", EncodeDate(2014, 1, 1)), 0u);
  });

  // A student matched by his national number only, one found who moves to a new class: without
  // the options both are listed and neither applied (the new class is made).
  const fs::path Second = Racine() / "eleves2.csv";
  std::ofstream(Second, std::ios::binary) << "Nom;Prénom;Né le;Classe;INE\r\n"
                                             "Durant;Léa;01/02/2014;6A;N1;;;;;\r\n"
                                             "Petit;Jean;05/06/2014;5B;N2;;;;;\r\n";
  const std::string AvantSecond = Lire(Base);
  ASSERT_EQ(Importer(Base, Second, {}, "import2.txt"), 0) << Lire(Racine() / "import2.txt");
  const std::string Sans = Lire(Racine() / "import2.txt");
  const size_t Paires = Sans.find("Élèves à mettre en correspondance, non appliqués (--accepter-correspondances les applique) :");
  ASSERT_NE(Paires, std::string::npos) << Sans;
  EXPECT_NE(Sans.find("- Durant Léa (01/02/2014) : Durand Léa", Paires), std::string::npos) << Sans;
  const size_t Changements =
      Sans.find("Changements de classe et de groupe proposés, non appliqués (--changements-classe les applique) :");
  ASSERT_NE(Changements, std::string::npos) << Sans;
  EXPECT_NE(Sans.find("- Petit Jean", Changements), std::string::npos) << Sans;
  EXPECT_NE(Sans.find("  classe 6A -> 5B, sortie le ", Changements), std::string::npos) << Sans;
  EXPECT_EQ(Lire(Base.string() + ".bak.1"), AvantSecond);
  LireBase(Base, [&](TBaseXiVlt& X) {
    EXPECT_NE(X.Table<TXiEleve>()->ChercherParNomPrenomNaissance(u"Durand", u"Léa", Lea), 0u);
    EXPECT_EQ(X.Table<TXiEleve>()->ChercherParNomPrenomNaissance(u"Durant", u"Léa", Lea), 0u);
    EXPECT_EQ(Classes(X, u"Petit", u"Jean", Jean, ApresReference(X)), "6A");
    EXPECT_NE(X.Table<TXiClasse>()->ChercherParNomExact(u"5B"), 0u);
  });

  // With both: the pair applied (the matched student takes the row's name), the move applied
  // with its proposed dates.
  ASSERT_EQ(Importer(Base, Second, {"--accepter-correspondances", "--changements-classe"}, "import3.txt"), 0)
      << Lire(Racine() / "import3.txt");
  const std::string Avec = Lire(Racine() / "import3.txt");
  EXPECT_NE(Avec.find("Élèves mis en correspondance :"), std::string::npos) << Avec;
  EXPECT_NE(Avec.find("Changements de classe et de groupe appliqués (1 élèves) :"), std::string::npos) << Avec;
  LireBase(Base, [&](TBaseXiVlt& X) {
    EXPECT_NE(X.Table<TXiEleve>()->ChercherParNomPrenomNaissance(u"Durant", u"Léa", Lea), 0u);
    EXPECT_EQ(X.Table<TXiEleve>()->ChercherParNomPrenomNaissance(u"Durand", u"Léa", Lea), 0u);
    EXPECT_EQ(Classes(X, u"Petit", u"Jean", Jean, ApresReference(X)), "5B");
  });
  SansSecret(JournalEvenements(), "the journal");
}

// Interrupted after its first row (SIGINT) or killed there or once its copy is written (SIGKILL):
// the base stays byte for byte, with no .bak; an interrupted run leaves no copy.
TEST_F(ImportElevesParLaCommande, InterrompuOuTueLaBaseResteOctetPourOctet) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) { test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt()); });
  const std::string Octets = Lire(Base);
  const fs::path Fichier = Racine() / "eleves.csv";
  std::ofstream(Fichier, std::ios::binary) << "Nom;Prenom\r\nDurand;Léa;01/02/2014;6A;N1;lea.durand;sEcret7;;;\r\n"
                                              "Petit;Jean;05/06/2014;6A;N2;;;;;\r\n";
  const fs::path Point = Racine() / "point-import";
  const struct {
    const char* Etape;
    int Signal;
  } Arrets[] = {{"ligne", SIGINT}, {"ligne", SIGKILL}, {"copie", SIGKILL}, {"copie", SIGINT}};
  for (const auto& A : Arrets) {
    SCOPED_TRACE(std::string(A.Etape) + " " + std::to_string(A.Signal));
    fs::remove(Point);
    FEnvironnementEnPlus = {"QV_POINT_ARRET_IMPORT=" + std::string(A.Etape) + ":" + Point.string()};
    std::vector<std::string> P = {"importer", Base.string(), "Etudiants", Fichier.string(), "--separateur", ";"};
    P.insert(P.end(), KColonnes.begin(), KColonnes.end());
    const pid_t Pid = LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(), P, "arret.txt");
    ASSERT_GT(Pid, 0);
    for (int I = 0; I < 6000 && !fs::exists(Point); ++I) ::usleep(20'000);
    ASSERT_TRUE(fs::exists(Point)) << Lire(Racine() / "arret.txt");
    ::kill(Pid, A.Signal);
    const int Code = Attendre(Pid);
    if (A.Signal == SIGINT) {
      EXPECT_EQ(Code, 1);
      EXPECT_NE(Lire(Racine() / "arret.txt").find("Import interrompu : la base n'a pas été modifiée."), std::string::npos)
          << Lire(Racine() / "arret.txt");
      EXPECT_FALSE(fs::exists(Racine() / (".ecole-importee-" + std::to_string(Pid) + ".vlt")));
    }
    EXPECT_EQ(Lire(Base), Octets);
    EXPECT_FALSE(fs::exists(Base.string() + ".bak"));
    FEnvironnementEnPlus.clear();
  }
}

// The standard input as the source ("-"), UTF-8; the imported base keeps the access rights of
// the file it replaces (a base its group reads stays so).
TEST_F(ImportElevesParLaCommande, LEntreeStandardCommeSource) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) { test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt()); });
  const fs::perms Droits = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(Base, Droits);
  ASSERT_EQ(Administrer({"importer", Base.string(), "Etudiants", "-", "--separateur", "tab", "--entete", "0", "--colonne",
                         "1=NOM", "--colonne", "2=PRENOM", "--colonne", "3=Classe"},
                        "entree.txt", "Lefèvre\tÉloïse\t6A\n"),
            0)
      << Lire(Racine() / "entree.txt");
  EXPECT_NE(Lire(Racine() / "entree.txt").find("- Un élève a été ajouté"), std::string::npos) << Lire(Racine() / "entree.txt");
  LireBase(Base, [&](TBaseXiVlt& X) { EXPECT_EQ(Classes(X, u"Lefèvre", u"Éloïse", 0, ApresReference(X)), "6A"); });
  EXPECT_EQ(fs::status(Base).permissions() & fs::perms::all, Droits);
}

// A base that manages a digital workspace: the operator, acting as the supervisor, imports its
// workspace and CAS logins, which no output shows.
TEST_F(ImportElevesParLaCommande, LesIdentifiantsDeLEspaceNumeriqueQuandLaBaseLeGere) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt());
    AServie.GetBaseXiVlt()->Parametres<TParametresConfiguration>()->SetGestionENTActive(true);
  });
  const fs::path Fichier = Racine() / "eleves.csv";
  std::ofstream(Fichier, std::ios::binary) << "Durand;Lea;01/02/2014;6A;lea.durand;jean.petit\r\n";
  ASSERT_EQ(Administrer({"importer", Base.string(), "Etudiants", Fichier.string(), "--separateur", ";", "--entete", "0",
                         "--colonne", "1=NOM", "--colonne", "2=PRENOM", "--colonne", "3=DATEDENAIS", "--colonne", "4=Classe",
                         "--colonne", "5=LogENT", "--colonne", "6=CAS"},
                        "ent.txt"),
            0)
      << Lire(Racine() / "ent.txt");
  EXPECT_NE(Lire(Racine() / "ent.txt").find("- Un élève a été ajouté"), std::string::npos) << Lire(Racine() / "ent.txt");
  SansSecret(Lire(Racine() / "ent.txt"), "the output");
}

// On a terminal the error output shows "Ligne n sur N", one line rewritten in place.
TEST_F(ImportElevesParLaCommande, UneLigneDeProgressionSurUnTerminal) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) { test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt()); });
  const fs::path Fichier = Racine() / "eleves.csv";
  std::ofstream(Fichier, std::ios::binary) << "Nom;Prenom\r\nDurand;Lea;01/02/2014;6A\r\nPetit;Jean;05/06/2014;6A\r\n";
  const int Maitre = OuvrirTerminal();
  if (Maitre < 0) GTEST_SKIP() << "no pseudo-terminal on this machine (posix_openpt: " << std::strerror(errno) << ")";
  FErreurSurTerminal = true;
  const pid_t P = LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(),
                                  {"importer", Base.string(), "Etudiants", Fichier.string(), "--separateur", ";", "--colonne",
                                   "1=NOM", "--colonne", "2=PRENOM", "--colonne", "3=DATEDENAIS", "--colonne", "4=Classe"},
                                  "terminal.txt");
  FTerminal.clear();
  FErreurSurTerminal = false;
  ASSERT_GT(P, 0);
  const std::string Lu = LireTerminal(Maitre, "Ligne 2 sur 2");
  EXPECT_NE(Lu.find("\rLigne 1 sur 2\x1b[K\rLigne 2 sur 2\x1b[K"), std::string::npos) << Lu;
  EXPECT_EQ(Attendre(P), 0) << Lire(Racine() / "terminal.txt");
  EXPECT_EQ(Lire(Racine() / "terminal.txt").find("Ligne 1 sur"), std::string::npos);
  ::close(Maitre);
}

// A format saved by one run (--enregistrer-format) and given alone to another (--format) imports
// the same rows with the same report; the saved file keeps another table's columns, holds no
// secret, and a format that cannot be read refuses the run, the base unchanged.
TEST_F(ImportElevesParLaCommande, UnFormatEnregistrePuisDonneAUneAutreImportation) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) { test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt()); });
  const fs::path Copie = Racine() / "copie.vlt";
  fs::copy_file(Base, Copie);
  const fs::path Fichier = Racine() / "eleves.csv";
  std::ofstream(Fichier, std::ios::binary)
      << "Nom;Prénom;Né le;Classe;INE;Login;MDP;Resp;Login resp;MDP resp\r\n"
         "Durand;Léa;01/02/2014;6A;N1;lea.durand;sEcret7;Durand;papa.durand;pApa9\r\n"
         ";Sans;01/01/2014;6A;;;;;;\r\n"
         "Roux;Zoé;07/08/2014;4C;;;;;;\r\n";
  const fs::path Format = Racine() / "format.xml";
  std::ofstream(Format, std::ios::binary)
      << "<?xml version=\"1.0\"?>\n<IMPORT><Proprietes nom=\"Enseignants\"><String nom=\"2\">NOM</String></Proprietes></IMPORT>\n";
  const fs::path Rapport1 = Racine() / "rapport1.txt", Rapport2 = Racine() / "rapport2.txt";
  ASSERT_EQ(Importer(Base, Fichier, {"--rapport", Rapport1.string(), "--enregistrer-format", Format.string()}, "import1.txt"), 0)
      << Lire(Racine() / "import1.txt");
  const std::string Sauve = Lire(Format);
  for (const char* Attendu : {"<Proprietes nom=\"Etudiants\">", "<String nom=\"1\">NOM</String>",
                              "<String nom=\"8\">NOM1</String>", "<Integer nom=\"SEPARATEUR\" val=\"59\"/>",
                              "<Integer nom=\"ENCODAGE\" val=\"0\"/>", "<Integer nom=\"LIGNESENTETE\" val=\"1\"/>",
                              "<Proprietes nom=\"Enseignants\">\n    <String nom=\"2\">NOM</String>"})
    EXPECT_NE(Sauve.find(Attendu), std::string::npos) << Attendu << " in\n" << Sauve;
  SansSecret(Sauve, "the format");

  ASSERT_EQ(Administrer({"importer", Copie.string(), "Etudiants", Fichier.string(), "--format", Format.string(), "--rapport",
                         Rapport2.string()},
                        "import2.txt"),
            0)
      << Lire(Racine() / "import2.txt");
  EXPECT_EQ(Lire(Rapport2), Lire(Rapport1));
  EXPECT_NE(Lire(Rapport2).find("- 2 élèves ont été ajoutés"), std::string::npos) << Lire(Rapport2);

  const fs::path Refuse = Racine() / "refuse.xml";
  std::ofstream(Refuse, std::ios::binary) << "<?xml version=\"1.0\"?>\n<!DOCTYPE IMPORT [<!ENTITY e \"NOM\">]>\n"
                                             "<IMPORT><Proprietes nom=\"Etudiants\"><String nom=\"1\">&e;</String></Proprietes></IMPORT>\n";
  const std::string Avant = Lire(Copie);
  EXPECT_EQ(Administrer({"importer", Copie.string(), "Etudiants", Fichier.string(), "--format", Refuse.string()}, "refus.txt"), 1);
  EXPECT_NE(Lire(Racine() / "refus.txt").find("DOCTYPE"), std::string::npos) << Lire(Racine() / "refus.txt");
  EXPECT_EQ(Lire(Copie), Avant);
}

}  // namespace
}  // namespace qv
