// The windowed server under Qt's offscreen platform, on a base made by the administration
// command: while a modal confirmation is open (the developer build's hook) a client logs in and
// creates a student, and the confirmation still answers afterwards; with -svc, or without any
// display variable, it makes no QApplication and starts as the server does.
#include "tests/program/AideProgramme.h"

namespace qv {
namespace {

class ServeurIHM : public Programme {
 protected:
  // Waits until the output holds ATexte.
  bool AttendreSortie(const std::string& ASortie, const std::string& ATexte) {
    return Jusqua([&] { return Lire(Racine() / ASortie).find(ATexte) != std::string::npos; });
  }
};

TEST_F(ServeurIHM, ClientServiPendantUneConfirmationModale) {
#ifdef NDEBUG
  GTEST_SKIP() << "the confirmation hook is a developer build's";
#endif
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  const fs::path Reponse = Racine() / "repondre";
  FEnvironnementEnPlus = {"QT_QPA_PLATFORM=offscreen", "QV_IHM_ESSAI_CONFIRMATION=" + Reponse.string()};
  // Outside service mode the supervisor's password is asked on the terminal.
  const int Maitre = OuvrirTerminal();
  if (Maitre < 0) GTEST_SKIP() << "no pseudo-terminal on this machine";
  const pid_t P = Lancer({}, "ihm.txt");
  FTerminal.clear();
  ASSERT_GT(P, 0);
  LireTerminal(Maitre, "Mot de passe de SPR : ");
  ASSERT_EQ(::write(Maitre, "motdepas\n", 9), 9);
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "ihm.txt");
  ASSERT_TRUE(AttendreSortie("ihm.txt", "confirmation d'essai ouverte")) << Lire(Racine() / "ihm.txt");

  InitialiserCore();
  const TBytes Entree = essai::EntreeCreerEleve("Martin", "Léa", EncodeDate(2014, 9, 1));
  const auto Loguer = [](essai::TClientEssaiServeur& AClient) { LoguerSuperviseur(AClient, "motdepas"); };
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
  ::close(Maitre);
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

}  // namespace
}  // namespace qv
