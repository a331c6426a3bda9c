/*
 * Checks the daily transfer of statistics logs: when it is scheduled, how its settings are written
 * and read back, which destinations are accepted, and what running it copies. The fixture supplies
 * a temporary folder, a settable clock and a recording list of providers, and builds the manager
 * over a settings file in that folder. A test either changes the parameters through the manager
 * and inspects the file, or writes the file first and then builds a manager that loads it. The
 * last test covers the list of allowed folders read from the same kind of settings file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "admin/GestionStatistiquesHebergement.h"
#include "app/PersistanceParametresApplicatif.h"
#include "core/base/DateHeure.h"
#include "core/config/DonneesApplication.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

using test::DossierTemporaire;
namespace fs = std::filesystem;

// Records the folder passed to each transfer and copies no log, so a test can tell whether the
// task ran and towards which destination. The list of providers is always empty.
class TFournisseursEssai : public TObjetInterfacable, public virtual IListeFournisseurLogStatistiques {
  QV_INTERFACES(TObjetInterfacable, IListeFournisseurLogStatistiques)
 public:
  TFournisseursEssai() : TObjetInterfacable(false) {}
  void Ajouter(const TRef<IInterface>&) override {}
  void Retirer(const TRef<IInterface>&) override {}
  Integer GetNombre() override { return 0; }
  TRef<IFournisseurLogStatistiques> GetFournisseur(Integer) override { return {}; }
  void TransfererLogHier(const String& ARepertoire) override { Copies.push_back(ARepertoire); }
  std::vector<String> Copies;
};

class StatistiquesHebergement : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock reads FMaintenant at each call, so a test moves the time by assigning the field.
    FHorlogeAvant = DefinirHorloge([this] { return FMaintenant; });
    // The folder must exist beforehand, since a missing one is refused as a destination.
    fs::create_directories(D.Chemin() / "racine" / "stats");
  }
  // The installed clock captures this fixture, so the previous one has to be back before the
  // fixture is destroyed.
  void TearDown() override { DefinirHorloge(FHorlogeAvant); }

  // Each call loads reglages.xcfg afresh, so a test that prepares the file must write it before
  // calling. The one allowed root is the folder racine.
  TRef<TGestionStatistiquesHebergement> Gestion() {
    const auto Store = Creer<TPersistanceParametresApplicatif>(true, D.Fichier("reglages.xcfg"));
    Store->Charger();
    return Creer<TGestionStatistiquesHebergement>(TRef<IPersistanceParametresApplicatif>(Store.get()),
                                                  TRef<IListeFournisseurLogStatistiques>(&Fournisseurs),
                                                  std::vector<String>{D.Texte("racine")});
  }
  String Stats() const { return D.Texte("racine/stats"); }

  DossierTemporaire D;
  TFournisseursEssai Fournisseurs;
  TDateTime FMaintenant = EncodeDateTime(2026, 12, 14, 10, 0, 0, 0);
  THorloge FHorlogeAvant;
};

TEST_F(StatistiquesHebergement, ProgrammationSelonLHeureDuJour) {
  struct Cas {
    Word Heure;
    TDateTime Attendu;
  };
  const Cas Table[] = {
      {10, EncodeDateTime(2026, 12, 15, 2, 30, 0, 0)},  // 02:30 is past: tomorrow
      {1, EncodeDateTime(2026, 12, 14, 2, 30, 0, 0)},   // still to come: today
  };
  for (const Cas& C : Table) {
    // The time is set before the manager is built and modified, because the start date is worked
    // out from the current time.
    FMaintenant = EncodeDateTime(2026, 12, 14, C.Heure, 0, 0, 0);
    const auto G = Gestion();
    // With false as third argument the settings are saved, which the file checks below depend on;
    // the last task test passes true and expects no file.
    G->ModifierParametres(true, Stats(), false, EncodeTime(2, 30, 0, 0));
    EXPECT_DOUBLE_EQ(G->Tache().GetDateDebut(), C.Attendu) << C.Heure;
    EXPECT_TRUE(G->Tache().GetActive());
    // A TDateTime counts in days, so 1.0 means once a day.
    EXPECT_DOUBLE_EQ(G->Tache().GetPeriode().Valeur(), 1.0);
    const std::string Ecrit = D.Lire("reglages.xcfg");
    EXPECT_NE(Ecrit.find("<GESTIONSTATISTIQUESHEBERGEMENT VERSION=\"1\">"), std::string::npos) << Ecrit;
    EXPECT_NE(Ecrit.find("<ACTIF>true</ACTIF>"), std::string::npos);
    // The hour is stored as minutes since midnight: 2 * 60 + 30 = 150.
    EXPECT_NE(Ecrit.find("<HEURE>150</HEURE>"), std::string::npos);
    EXPECT_NE(Ecrit.find("<DESTINATION>" + D.Chemin().string() + "/racine/stats</DESTINATION>"), std::string::npos);
  }
}

TEST_F(StatistiquesHebergement, LesReglagesEnregistresSontRelus) {
  struct Cas {
    const char* Section;
    bool Actif;
    Integer Minutes;
  };
  // The active flag is read without regard to case, and a word other than true, such as oui,
  // counts as inactive. A missing or unreadable hour does not switch the transfer off.
  const Cas Table[] = {
      {"<ACTIF>TRUE</ACTIF><HEURE>150</HEURE>", true, 150},
      {"<ACTIF>oui</ACTIF><HEURE>150</HEURE>", false, 150},
      {"<ACTIF>true</ACTIF>", true, 0},                      // no hour: midnight
      {"<ACTIF>true</ACTIF><HEURE>abc</HEURE>", true, 0},    // not a number: midnight
  };
  for (const Cas& C : Table) {
    const std::string Destination = "<DESTINATION>" + D.Chemin().string() + "/racine/stats</DESTINATION>";
    D.Ecrire("reglages.xcfg", std::string("<?xml version=\"1.0\"?><ROOT><GESTIONSTATISTIQUESHEBERGEMENT VERSION=\"1\">") +
                                  C.Section + Destination + "</GESTIONSTATISTIQUESHEBERGEMENT></ROOT>");
    const auto G = Gestion();
    EXPECT_EQ(G->Tache().GetActive(), C.Actif) << C.Section;
    EXPECT_EQ(G->Tache().Destination(), Stats()) << C.Section;
    Word H = 0, M = 0, S = 0, Ms = 0;
    DecodeTime(G->Heure(), H, M, S, Ms);
    // Back to minutes for the comparison: 150 is decoded as 2 h 30, and 2 * 60 + 30 gives 150
    // again.
    EXPECT_EQ(H * 60 + M, C.Minutes) << C.Section;
  }
  D.Ecrire("reglages.xcfg", "<?xml version=\"1.0\"?><ROOT/>");
  EXPECT_FALSE(Gestion()->Tache().GetActive()) << "no section: inactive";
}

TEST_F(StatistiquesHebergement, UneDestinationHorsDesRacinesEstRefusee) {
  fs::create_directories(D.Chemin() / "dehors");
  // By its name the link lies under the allowed root, but it leads outside, so comparing path
  // prefixes would not be enough to refuse it.
  fs::create_symlink(D.Chemin() / "dehors", D.Chemin() / "racine" / "lien");
  // In order: a relative path, a missing folder, a folder beside the root, the link, a path that
  // climbs out through "..", and two system folders. The climbing path starts with the allowed
  // root's text yet resolves to dehors.
  const String Refusees[] = {u"racine/stats", D.Texte("racine/absent"), D.Texte("dehors"), D.Texte("racine/lien"),
                             D.Texte("racine/stats/../../dehors"), u"/", u"/etc"};
  const auto G = Gestion();
  // A valid setting is saved first, so that each refusal has a destination and a file to leave
  // intact. The hour differs too, 0.5 being noon and 0.25 six o'clock, so a partial save would
  // show.
  G->ModifierParametres(true, Stats(), false, 0.5);
  const std::string Avant = D.Lire("reglages.xcfg");
  for (const String& Destination : Refusees) {
    EXPECT_THROW(G->ModifierParametres(true, Destination, false, 0.25), Exception);
    EXPECT_EQ(G->Tache().Destination(), Stats());
    EXPECT_EQ(D.Lire("reglages.xcfg"), Avant) << "nothing saved";
  }
  // The root itself is accepted, as are a trailing slash on either side and an empty destination,
  // which means no copy.
  for (const String& Admise : {D.Texte("racine"), D.Texte("racine/stats/"), String()})
    EXPECT_TRUE(DestinationStatistiquesAutorisee(Admise, {D.Texte("racine") + u"/"}));

  // A stored destination that is no longer allowed leaves the transfer off.
  D.Ecrire("reglages.xcfg", "<?xml version=\"1.0\"?><ROOT><GESTIONSTATISTIQUESHEBERGEMENT VERSION=\"1\"><ACTIF>true</ACTIF>"
                            "<DESTINATION>/etc</DESTINATION></GESTIONSTATISTIQUESHEBERGEMENT></ROOT>");
  const auto Relu = Gestion();
  // The file says true, yet the refused destination is emptied and the task comes out inactive.
  EXPECT_FALSE(Relu->Tache().GetActive());
  EXPECT_EQ(Relu->Tache().Destination(), u"");
}

TEST_F(StatistiquesHebergement, LaTacheCopieSeulementVersUneDestination) {
  const auto G = Gestion();
  G->ModifierParametres(true, u"", true, 0.5);
  TRef<IErreur> Erreur;
  // The task is run directly, without waiting for its scheduled time.
  G->Tache().Executer(Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_TRUE(Fournisseurs.Copies.empty()) << "an empty destination copies nothing";
  EXPECT_FALSE(fs::exists(D.Chemin() / "reglages.xcfg")) << "nothing saved when asked not to";

  // The same manager now gets a real folder, still unsaved: the change must reach the task in
  // memory.
  G->ModifierParametres(true, Stats(), true, 0.5);
  G->Tache().Executer(Erreur);
  EXPECT_FALSE(Erreur);
  // ASSERT stops the test here if nothing was recorded, before the first element is read.
  ASSERT_EQ(Fournisseurs.Copies.size(), 1u);
  EXPECT_EQ(Fournisseurs.Copies[0], Stats());
}

// The allowed folders of the settings: the absolute REPERTOIRE children in order, the data folder
// when none is given.
TEST_F(StatistiquesHebergement, RepertoiresAutorisesDesReglages) {
  const String Donnees = RepertoireDonneesApplication();
  EXPECT_EQ(RepertoiresAutorisesServeur(nullptr), std::vector<String>{Donnees});
  struct Cas {
    const char* Reglages;
    std::vector<String> Attendu;
  };
  // In the second case " /srv/a " is trimmed, while the relative path, the AUTRE element and the
  // empty entry are dropped, leaving two folders. In the third nothing usable remains, so the data
  // folder is returned as if none were given.
  const Cas Table[] = {
      {"<ROOT/>", {Donnees}},
      {"<ROOT><REPERTOIRESAUTORISES VERSION=\"1\"><REPERTOIRE> /srv/a </REPERTOIRE><REPERTOIRE>relatif</REPERTOIRE>"
       "<AUTRE>/srv/x</AUTRE><REPERTOIRE></REPERTOIRE><REPERTOIRE>/srv/b</REPERTOIRE></REPERTOIRESAUTORISES></ROOT>",
       {u"/srv/a", u"/srv/b"}},
      {"<ROOT><REPERTOIRESAUTORISES><REPERTOIRE>relatif</REPERTOIRE></REPERTOIRESAUTORISES></ROOT>", {Donnees}},
  };
  for (const Cas& C : Table) {
    D.Ecrire("reglages.xcfg", std::string("<?xml version=\"1.0\"?>") + C.Reglages);
    const auto Store = Creer<TPersistanceParametresApplicatif>(true, D.Fichier("reglages.xcfg"));
    Store->Charger();
    EXPECT_EQ(RepertoiresAutorisesServeur(Store.get()), C.Attendu) << C.Reglages;
  }
}

}  // namespace
}  // namespace qv
