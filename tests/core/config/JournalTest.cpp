// Journals of dated files on a temporary data folder, with the clock set by the test.
#include "core/config/Journal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

class Journaux : public ::testing::Test {
 protected:
  void SetUp() override { FPrecedente = DefinirHorloge([this] { return FMaintenant; }); }
  void TearDown() override { DefinirHorloge(FPrecedente); }
  void Heure(Word AJour, Word AHeure, Word AMinute, Word ASeconde, Word AMs = 0) {
    FMaintenant = EncodeDateTime(2026, 3, AJour, AHeure, AMinute, ASeconde, AMs);
  }
  std::string Fichier(const std::string& ANom) const { return D.Lire("Journaux/ServeurHttp/SaisieHttp/" + ANom); }

  TDateTime FMaintenant = EncodeDateTime(2026, 3, 4, 10, 0, 0, 0);
  THorloge FPrecedente;
  DossierTemporaire D;
};

TEST_F(Journaux, SaisieHttpParNomHorodateEtAnnonce) {
  Heure(4, 23, 59, 59, 250);
  auto J = CreerJournalSaisieHttp(D.Texte());
  TCustomJournal::JournaliserParNom(u"SaisieHttp", u"élève créé");
  TCustomJournal::JournaliserParNom(u"Inconnu", u"perdu");  // silent
  Heure(5, 0, 0, 1, 7);
  TCustomJournal::JournaliserParNom(u"SaisieHttp", u"lendemain");
  J->SetActif(false);
  J->SetActif(false);  // no second announcement
  TCustomJournal::JournaliserParNom(u"SaisieHttp", u"éteint");
  EXPECT_EQ(Fichier("2026-03-04.log"), "04/03/2026 23:59:59:250 : Trace activée\r\n"
                                       "04/03/2026 23:59:59:250 : élève créé\r\n");
  EXPECT_EQ(Fichier("2026-03-05.log"), "05/03/2026 00:00:01:007 : lendemain\r\n"
                                       "05/03/2026 00:00:01:007 : Trace désactivée\r\n");
  EXPECT_EQ(J->GetListeFichiers(), (TStringDynArray{u"2026-03-04.log", u"2026-03-05.log"}));
  EXPECT_EQ(J->GetTypeMime(), u"text/plain");

  // Two journals of one name: the first created is found.
  TJournalHttpPeriodiqueSimple Second(u"SaisieHttp", D.Texte("autre/.log"), true, false, false, 0, true);
  EXPECT_EQ(TCustomJournal::TrouverJournal(u"SaisieHttp"), J.get());
  J.reset();
  EXPECT_EQ(TCustomJournal::TrouverJournal(u"SaisieHttp"), &Second);
}

TEST_F(Journaux, PurgeDesPlusAnciensSeulementDeSesFichiers) {
  const std::string Mo(1048576, 'x');
  auto Ecrire = [&](const std::string& ANom, int AMo) {
    std::string Contenu;
    for (int I = 0; I < AMo; ++I) Contenu += Mo;
    D.Ecrire("j/" + ANom, Contenu);
  };
  Ecrire("2026-03-01.log", 3);
  Ecrire("2026-03-02.log", 2);
  Ecrire("2026-03-03.log", 2);
  Ecrire("notes.log", 1);
  Ecrire("2026-03-01.txt", 1);
  D.Ecrire("dehors/2026-02-02.log", "garde");
  std::filesystem::create_directories(D.Chemin() / "j" / "2026-02-01.log");
  std::filesystem::create_symlink(D.Chemin() / "dehors" / "2026-02-02.log", D.Chemin() / "j" / "2026-02-02.log");

  TJournalHttpPeriodiqueSimple Sans(u"Sans", D.Texte("j/.log"), true, false, false, 0, true);
  EXPECT_FALSE(Sans.Purger());
  TJournalHttpPeriodiqueSimple J(u"Limite", D.Texte("j/.log"), true, false, false, 5, true);
  EXPECT_EQ(J.GetListeFichiers(), (TStringDynArray{u"2026-03-01.log", u"2026-03-02.log", u"2026-03-03.log"}));
  J.EcrireLigne(u"nouveau");  // today's file is new: 7 MiB of older files purged down to 5
  EXPECT_EQ(J.GetListeFichiers(), (TStringDynArray{u"2026-03-02.log", u"2026-03-03.log", u"2026-03-04.log"}));
  EXPECT_TRUE(std::filesystem::exists(D.Chemin() / "j" / "notes.log"));
  EXPECT_TRUE(std::filesystem::exists(D.Chemin() / "j" / "2026-03-01.txt"));
  EXPECT_TRUE(std::filesystem::is_directory(D.Chemin() / "j" / "2026-02-01.log"));
  EXPECT_TRUE(std::filesystem::is_symlink(D.Chemin() / "j" / "2026-02-02.log"));
  EXPECT_EQ(D.Lire("dehors/2026-02-02.log"), "garde");

  // Deletion touches only its own files.
  for (const char16_t* Nom : {u"notes", u"2026-02-01", u"2026-02-02", u"../dehors/2026-02-02", u"2026-03-0?"}) {
    J.SupprimerFichier(Nom);
    EXPECT_EQ(J.GetListeFichiers().size(), 3u) << StringVersUtf8(Nom);
  }
  EXPECT_TRUE(std::filesystem::exists(D.Chemin() / "j" / "notes.log"));
  EXPECT_TRUE(std::filesystem::is_symlink(D.Chemin() / "j" / "2026-02-02.log"));
  EXPECT_EQ(D.Lire("dehors/2026-02-02.log"), "garde");
  J.SupprimerFichier(u"2026-03-02");
  EXPECT_EQ(J.GetListeFichiers(), (TStringDynArray{u"2026-03-03.log", u"2026-03-04.log"}));
}

}  // namespace
}  // namespace qv
