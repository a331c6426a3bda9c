// The windowed server under Qt's offscreen platform, on a base made by the administration
// command: the supervisor's login dialog (driven by the developer build's hooks) accepted shows
// the main window, three wrong passwords stop the start; while a modal confirmation is open a
// client logs in and creates a student, and the confirmation still answers afterwards; a second
// windowed instance brings the first one's minimised window forward and stops; with -svc, or
// without any display variable, it makes no QApplication, asks nothing and starts as the server
// does.
#include "tests/program/AideProgramme.h"

namespace qv {
namespace {

class ServeurIHM : public Programme {
 protected:
  // Waits until the output holds ATexte.
  bool AttendreSortie(const std::string& ASortie, const std::string& ATexte) {
    return Jusqua([&] { return Lire(Racine() / ASortie).find(ATexte) != std::string::npos; });
  }
  // A base whose supervisor's password is "MOTDEPAS", loaded at start.
  void PreparerBase() {
    ASSERT_EQ(Administrer({"creer-base", (Racine() / "ecole.vlt").string(), "-mdpentree"}, "creation.txt", "MOTDEPAS\n"), 0);
    Installer();
  }
  // The width and height of a PNG file (its header's), 0 × 0 when it is none.
  std::pair<uint32_t, uint32_t> TaillePng(const fs::path& AFichier) {
    const std::string O = Lire(AFichier);
    if (O.size() < 24 || O.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    const auto Mot = [&O](size_t I) {
      return uint32_t(uint8_t(O[I])) << 24 | uint32_t(uint8_t(O[I + 1])) << 16 | uint32_t(uint8_t(O[I + 2])) << 8 |
             uint32_t(uint8_t(O[I + 3]));
    };
    return {Mot(16), Mot(20)};
  }
};

TEST_F(ServeurIHM, ConnexionAccepteePuisFenetrePrincipale) {
#ifdef NDEBUG
  GTEST_SKIP() << "the login and capture hooks are a developer build's";
#endif
  PreparerBase();
  const fs::path Png = Racine() / "fenetre.png";
  // Typed in lower case: the dialog upper-cases it; a wrong one first.
  FEnvironnementEnPlus = {"QT_QPA_PLATFORM=offscreen", "QV_IHM_ESSAI_CONNEXION=faux;motdepas", "QV_IHM_ESSAI_BOITES=1",
                          "QV_IHM_ESSAI_CAPTURE=" + Png.string()};
  const pid_t P = Lancer({}, "fenetre.txt");
  ASSERT_GT(P, 0);
  ASSERT_TRUE(AttendreSortie("fenetre.txt", "fenêtre principale enregistrée")) << Lire(Racine() / "fenetre.txt");
  const std::string Sortie = Lire(Racine() / "fenetre.txt");
  EXPECT_NE(Sortie.find("connexion d'essai 2"), std::string::npos) << Sortie;
  EXPECT_EQ(Sortie.find("connexion d'essai 3"), std::string::npos) << Sortie;
  // The refusal's message, closed, between the two.
  EXPECT_NE(Sortie.find("boîte d'essai fermée"), std::string::npos) << Sortie;
  const auto [Largeur, Hauteur] = TaillePng(Png);
  EXPECT_EQ(Largeur, 794u);
  EXPECT_GT(Hauteur, 542u);
  EXPECT_LT(Hauteur, 600u);
  ASSERT_EQ(::kill(P, SIGTERM), 0);
  EXPECT_EQ(Attendre(P), 0);
}

TEST_F(ServeurIHM, TroisMotsDePasseFauxPasDeConnexion) {
#ifdef NDEBUG
  GTEST_SKIP() << "the login hook is a developer build's";
#endif
  PreparerBase();
  FEnvironnementEnPlus = {"QT_QPA_PLATFORM=offscreen", "QV_IHM_ESSAI_CONNEXION=a;b;c;MOTDEPAS", "QV_IHM_ESSAI_BOITES=1",
                          "QV_IHM_ESSAI_CAPTURE=" + (Racine() / "jamais.png").string()};
  const pid_t P = Lancer({}, "refus.txt");
  ASSERT_GT(P, 0);
  EXPECT_EQ(Attendre(P), 1);
  const std::string Sortie = Lire(Racine() / "refus.txt");
  EXPECT_NE(Sortie.find("connexion d'essai 3"), std::string::npos) << Sortie;
  EXPECT_EQ(Sortie.find("connexion d'essai 4"), std::string::npos) << Sortie;
  EXPECT_EQ(Sortie.find("fenêtre principale"), std::string::npos) << Sortie;
  EXPECT_NE(JournalEvenements().find("Pas de connexion"), std::string::npos) << JournalEvenements();
  EXPECT_FALSE(fs::exists(Racine() / "jamais.png"));
}

TEST_F(ServeurIHM, SecondeInstanceRameneLaFenetreMinimisee) {
#ifdef NDEBUG
  GTEST_SKIP() << "the login and capture hooks are a developer build's";
#endif
  PreparerBase();
  FEnvironnementEnPlus = {"QT_QPA_PLATFORM=offscreen", "QV_IHM_ESSAI_CONNEXION=MOTDEPAS",
                          "QV_IHM_ESSAI_CAPTURE=" + (Racine() / "premiere.png").string(), "QV_IHM_ESSAI_MINIMISEE=1"};
  const pid_t Premiere = Lancer({}, "premiere.txt");
  ASSERT_GT(Premiere, 0);
  ASSERT_TRUE(AttendreSortie("premiere.txt", "fenêtre principale minimisée")) << Lire(Racine() / "premiere.txt");
  // The second one asks nothing, tells the first, says it cannot run twice (its box closed) and
  // stops.
  FEnvironnementEnPlus = {"QT_QPA_PLATFORM=offscreen", "QV_IHM_ESSAI_BOITES=1", "QV_IHM_ESSAI_CONNEXION=MOTDEPAS"};
  const pid_t Seconde = Lancer({}, "seconde.txt");
  ASSERT_GT(Seconde, 0);
  EXPECT_EQ(Attendre(Seconde), 1);
  const std::string Sortie = Lire(Racine() / "seconde.txt");
  EXPECT_EQ(Sortie.find("connexion d'essai"), std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find("boîte d'essai fermée"), std::string::npos) << Sortie;
  EXPECT_TRUE(AttendreSortie("premiere.txt", "fenêtre principale ramenée, minimisée : 0")) << Lire(Racine() / "premiere.txt");
  ASSERT_EQ(::kill(Premiere, SIGTERM), 0);
  EXPECT_EQ(Attendre(Premiere), 0);
}

TEST_F(ServeurIHM, ClientServiPendantUneConfirmationModale) {
#ifdef NDEBUG
  GTEST_SKIP() << "the confirmation hook is a developer build's";
#endif
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "MOTDEPAS\n"), 0);
  const Word Tcp = Installer();
  const fs::path Reponse = Racine() / "repondre";
  // Outside service mode the supervisor's password is asked in the login dialog.
  FEnvironnementEnPlus = {"QT_QPA_PLATFORM=offscreen", "QV_IHM_ESSAI_CONFIRMATION=" + Reponse.string(),
                          "QV_IHM_ESSAI_CONNEXION=MOTDEPAS"};
  const pid_t P = Lancer({}, "ihm.txt");
  ASSERT_GT(P, 0);
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "ihm.txt");
  ASSERT_TRUE(AttendreSortie("ihm.txt", "confirmation d'essai ouverte")) << Lire(Racine() / "ihm.txt");

  InitialiserCore();
  const TBytes Entree = essai::EntreeCreerEleve("Martin", "Léa", EncodeDate(2014, 9, 1));
  const auto Loguer = [](essai::TClientEssaiServeur& AClient) { LoguerSuperviseur(AClient, "MOTDEPAS"); };
  const auto Requetes = [&Entree](essai::TClientEssaiServeur& AClient) { return RequetesSurLaBasePubliee(AClient, Entree); };
  const essai::TResultatsCreationEleve R = essai::EtapesCreationEleve(
      FPortUdp, Tcp, Loguer, Requetes, [&Base] { return LireOctets(Base); }, CGenreInterlocuteurProgrammes);
  EXPECT_TRUE(R.Trouve);
  EXPECT_EQ(essai::TEnvironnementServeurEssai::SortieAppel(R.Reponse).size(), 4u);
  EXPECT_EQ(essai::TablesAjoutees(R.Avant, R.ALaReponse), (std::vector<std::string>{"AUTHENTIFIANT", "AUTHENTIFIANT", "ELEVE"}));
  // Served while the box waited: it has not answered yet, and answers now (Escape: mrNo).
  EXPECT_EQ(Lire(Racine() / "ihm.txt").find("répondue"), std::string::npos);
  { std::ofstream(Reponse.string()) << "\n"; }
  EXPECT_TRUE(AttendreSortie("ihm.txt", "confirmation d'essai répondue 7")) << Lire(Racine() / "ihm.txt");
  ASSERT_EQ(::kill(P, SIGTERM), 0);
  EXPECT_EQ(Attendre(P), 0);
}

// SIGTERM while the confirmation waits: the box's loop ends (nobody answered: mrNone) and the
// server stops in order.
TEST_F(ServeurIHM, ArretPendantUneConfirmation) {
#ifdef NDEBUG
  GTEST_SKIP() << "the confirmation hook is a developer build's";
#endif
  FEnvironnementEnPlus = {"QT_QPA_PLATFORM=offscreen", "QV_IHM_ESSAI_CONFIRMATION=" + (Racine() / "jamais").string()};
  const pid_t P = Lancer({}, "arret.txt");
  ASSERT_GT(P, 0);
  ASSERT_TRUE(AttendreSortie("arret.txt", "confirmation d'essai ouverte")) << Lire(Racine() / "arret.txt");
  ASSERT_EQ(::kill(P, SIGTERM), 0);
  EXPECT_EQ(Attendre(P), 0);
  EXPECT_NE(Lire(Racine() / "arret.txt").find("confirmation d'essai répondue 0"), std::string::npos) << Lire(Racine() / "arret.txt");
  EXPECT_NE(Lire(Racine() / "arret.txt").find("Serveur arrêté."), std::string::npos);
}

TEST_F(ServeurIHM, SansFenetresEnServiceOuSansAffichage) {
  struct TCas {
    std::vector<std::string> Parametres;
    std::vector<std::string> Environnement;
  };
  // A platform that does not exist: a QApplication made would stop the program at once.
  for (const TCas& C : {TCas{{"-svc"}, {"QT_QPA_PLATFORM=inexistante", "QV_IHM_ESSAI_CONFIRMATION=/nulle/part"}},
                        TCas{{}, {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY=", "QV_IHM_ESSAI_CONFIRMATION=/nulle/part"}}}) {
    SCOPED_TRACE(C.Parametres.empty() ? "sans affichage" : "-svc");
    FEnvironnementEnPlus = C.Environnement;
    const size_t Avant = Demarrages();
    const pid_t P = Lancer(C.Parametres, "sans-fenetre.txt");
    ASSERT_GT(P, 0);
    ASSERT_TRUE(AttendreDemarrages(Avant + 1)) << Lire(Racine() / "sans-fenetre.txt");
    ASSERT_EQ(::kill(P, SIGTERM), 0);
    EXPECT_EQ(Attendre(P), 0);
    const std::string Sortie = Lire(Racine() / "sans-fenetre.txt");
    // The server's own start lines (in the event journal, in service mode too), under its own
    // name; no box opened.
    const std::string Journal = JournalEvenements();
    EXPECT_NE(Journal.find("Réglages : " + Racine().string() + "/config/quorvale-serveur.xcfg"), std::string::npos) << Journal;
    EXPECT_EQ(Journal.find("quorvale-serveur-ihm"), std::string::npos) << Journal;
    EXPECT_EQ(Sortie.find("confirmation d'essai"), std::string::npos) << Sortie;
    EXPECT_EQ(Sortie.find("qt."), std::string::npos) << Sortie;
  }
}


// In service mode, with a supervisor who has a password, no dialog and no window.
TEST_F(ServeurIHM, ServiceAvecMotDePasseNeDemandeRien) {
  PreparerBase();
  FEnvironnementEnPlus = {"QT_QPA_PLATFORM=inexistante", "QV_IHM_ESSAI_CONNEXION=MOTDEPAS",
                          "QV_IHM_ESSAI_CAPTURE=" + (Racine() / "service.png").string()};
  const pid_t P = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(P, 0);
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
  ASSERT_EQ(::kill(P, SIGTERM), 0);
  EXPECT_EQ(Attendre(P), 0);
  const std::string Sortie = Lire(Racine() / "service.txt");
  EXPECT_EQ(Sortie.find("connexion d'essai"), std::string::npos) << Sortie;
  EXPECT_EQ(Sortie.find("fenêtre principale"), std::string::npos) << Sortie;
  EXPECT_FALSE(fs::exists(Racine() / "service.png"));
}

}  // namespace
}  // namespace qv
