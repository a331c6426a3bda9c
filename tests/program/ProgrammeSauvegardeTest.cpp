// The built program's rotating backups: a backup held at its latch (its copy on the worker)
// leaves the loop serving clients; killed then, the served base and that slot's previous backup
// are whole and the next start serves the base, removing the killed copy's temporary; let go,
// the backup holds the base of its start.
#include "tests/program/AideProgramme.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "program/AdministrationServeur.h"
#include "admin/served/OptionsApplication.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"

namespace qv {
namespace {

class ProgrammeSauvegarde : public Programme {};

TEST_F(ProgrammeSauvegarde, UneSauvegardeTenueTueeLaBaseEtLAncienneCopieRestentEntieres) {
  if (!CConstructionDeveloppeur) GTEST_SKIP() << "the backups' minutes need the developer option";
  const fs::path Sauvegardes = Racine() / "sauvegardes";
  fs::create_directories(Sauvegardes);
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TParametresTachesAuto* Taches = ParametresTachesAutoDe(AServie.GetBaseXi());
    ASSERT_NE(Taches, nullptr);
    TypeParametresSauvegarde S = Taches->GetParametresSauvegarde();
    S.SauvegardeActive = true;
    S.FrequenceSauvegarde = 1440;  // with the option, one a second
    S.RepertoireSauvegarde = Utf8VersString(Sauvegardes.string());
    S.CompteurDerniereSauvegarde = 0;
    S.DateDerniereSauvegarde = 0;
    Taches->SetParametresSauvegarde(S);
  });
  const fs::path Options = Racine() / "options";
  fs::create_directories(Options);
  ::setenv("QV_DOSSIER_OPTIONS", Options.c_str(), 1);
  OptionsDorvanCourantes.sauvegardeserveur.enminutes = true;
  TOptionsWrapperDorvan Dorvan;
  Dorvan.Initialiser();
  Dorvan.ToFile();
  OptionsDorvanCourantes = OptionsDorvanParDefaut;
  ::unsetenv("QV_DOSSIER_OPTIONS");
  const fs::path Ancienne = Sauvegardes / "ecole01.sauv";
  std::ofstream(Ancienne, std::ios::binary) << "la copie precedente de ce creneau";
  const fs::path Verrou = Racine() / "verrou";
  FEnvironnementEnPlus.push_back("QV_POINT_ARRET_SAUVEGARDE=" + Verrou.string());
  InitialiserCore();
  const auto CreerEleve = [&](const char* ANom) {
    essai::TClientEssaiServeur A;
    A.Connecter(FPortTcp);
    LoguerSuperviseur(A, "motdepas");
    const essai::TRequetesCreationEleve R = RequetesSurLaBasePubliee(A, essai::EntreeCreerEleve(ANom, "Marie", EncodeDate(2015, 3, 12)));
    EXPECT_FALSE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", R.Proxies, CGenreInterlocuteurProgrammes)));
    EXPECT_FALSE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", R.Creer, CGenreInterlocuteurProgrammes)));
  };

  // Held, then killed: another client is answered meanwhile; nothing of the backup replaced
  // the old copy, and the base keeps the student.
  {
    const pid_t Service = Lancer({"-svc"}, "service1.txt");
    ASSERT_GT(Service, 0);
    ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service1.txt");
    ASSERT_TRUE(Jusqua([&] { return fs::exists(Verrou); })) << Lire(Racine() / "service1.txt");
    const TBytes AvantEleve = LireOctets(Base);
    try {
      CreerEleve("Dupont");
    } catch (const std::exception& E) {
      FAIL() << E.what() << "\n" << Lire(Racine() / "service1.txt") << JournalEvenements();
    }
    EXPECT_GT(LireOctets(Base).size(), AvantEleve.size()) << "the student on disk while the backup is held";
    ASSERT_EQ(::kill(Service, SIGKILL), 0);
    Attendre(Service);
  }
  EXPECT_EQ(Lire(Ancienne), "la copie precedente de ce creneau");
  // The killed copy's temporary stays beside its target until the next start; another base's
  // and a name that is no temporary of ours stay after it too.
  const auto Temporaires = [&] {
    std::vector<std::string> T;
    for (const fs::directory_entry& E : fs::directory_iterator(Sauvegardes))
      if (E.path().filename().string().rfind("ecole01.sauv.tmp-", 0) == 0) T.push_back(E.path().filename().string());
    return T;
  };
  const std::vector<std::string> Laisses = Temporaires();
  ASSERT_EQ(Laisses.size(), 1u);
  std::ofstream(Sauvegardes / "autre01.sauv.tmp-Ab12Cd") << "another base's";
  std::ofstream(Sauvegardes / "ecole01.sauv.tmp-court") << "not ours";
  fs::remove(Verrou);

  // The next start serves the base; this time the backup is let go and holds the base as it
  // was when it started, without the student created while it was held.
  const pid_t Relance = Lancer({"-svc"}, "service2.txt");
  ASSERT_GT(Relance, 0);
  ASSERT_TRUE(AttendreDemarrages(2)) << Lire(Racine() / "service2.txt");
  ASSERT_TRUE(Jusqua([&] { return fs::exists(Verrou); })) << Lire(Racine() / "service2.txt");
  EXPECT_FALSE(fs::exists(Sauvegardes / Laisses[0])) << "the killed copy's temporary removed";
  EXPECT_TRUE(fs::exists(Sauvegardes / "autre01.sauv.tmp-Ab12Cd"));
  const TBytes AuDebut = LireOctets(Base);
  CreerEleve("Durand");
  fs::remove(Verrou);
  ASSERT_TRUE(Jusqua([&] { return Lire(Ancienne) != "la copie precedente de ce creneau"; }));
  EXPECT_EQ(LireOctets(Ancienne), AuDebut);
  EXPECT_GT(LireOctets(Base).size(), AuDebut.size());
  EXPECT_EQ(Temporaires(), (std::vector<std::string>{"ecole01.sauv.tmp-court"})) << "the let-go copy leaves nothing";
  EXPECT_TRUE(fs::exists(Sauvegardes / "autre01.sauv.tmp-Ab12Cd"));
  ASSERT_EQ(::kill(Relance, SIGTERM), 0);
  EXPECT_EQ(Attendre(Relance), 0) << Lire(Racine() / "service2.txt");
}

}  // namespace
}  // namespace qv
