// Journals of dated files on a temporary data folder, with the clock set by the test.
#include "core/config/Journal.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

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

// The journals' writer running for the test's time.
struct EcrivainEnMarche {
  EcrivainEnMarche() { TCustomJournal::DemarrerEcrivain(); }
  ~EcrivainEnMarche() { TCustomJournal::ArreterEcrivain(); }
};

// A journal whose writer holds its writes until the test lets them go.
class TJournalRetenu : public TJournalHttpPeriodiqueSimple {
 public:
  TJournalRetenu(const String& AChemin) : TJournalHttpPeriodiqueSimple(u"Retenu", AChemin, true, false, false, 0, true) {}
  ~TJournalRetenu() override {
    Liberer();
    Vidanger();
  }
  void Liberer() {
    std::lock_guard V(FVerrou);
    FRetenu = false;
    FCondition.notify_all();
  }
  // Returns once the writer holds a write of the journal.
  void AttendreEcrivain() {
    std::unique_lock V(FVerrou);
    FCondition.wait(V, [&] { return FLots > 0; });
  }

 protected:
  void EcrireLot(TEcritureJournal* ADebut, TEcritureJournal* AFin) override {
    {
      std::unique_lock V(FVerrou);
      ++FLots;
      FCondition.notify_all();
      FCondition.wait(V, [&] { return !FRetenu; });
    }
    TJournalHttpPeriodiqueSimple::EcrireLot(ADebut, AFin);
  }

 private:
  std::mutex FVerrou;
  std::condition_variable FCondition;
  bool FRetenu = true;
  int FLots = 0;
};

std::vector<std::string> Lignes(const std::string& ATexte) {
  std::vector<std::string> R;
  size_t Debut = 0;
  for (size_t P; (P = ATexte.find("\r\n", Debut)) != std::string::npos; Debut = P + 2) R.push_back(ATexte.substr(Debut, P - Debut));
  EXPECT_EQ(Debut, ATexte.size()) << "the file ends within a line";
  return R;
}

// While the writer runs, lines reach the file later, in their order: what lists or deletes the
// files sees every line written before; the stop writes what is still queued; without the
// writer, a line is in the file when the call returns.
TEST_F(Journaux, EcrivainOrdreVidangeEtArret) {
  const std::string Chemin = "o/2026-03-04.log";
  std::string Attendu;
  {
    EcrivainEnMarche E;
    TJournalRetenu J(D.Texte("o/.log"));
    J.EcrireLigne(u"premiere");
    J.AttendreEcrivain();
    for (int I = 0; I < 3000; ++I) J.EcrireLigne(u"ligne " + IntToStr(I));
    EXPECT_FALSE(std::filesystem::exists(D.Chemin() / Chemin));  // all held by the writer
    J.Liberer();
    Attendu = "premiere\r\n";
    for (int I = 0; I < 3000; ++I) Attendu += "ligne " + std::to_string(I) + "\r\n";
    EXPECT_EQ(J.GetListeFichiers(), (TStringDynArray{u"2026-03-04.log"}));
    EXPECT_EQ(D.Lire(Chemin), Attendu);

    // A deletion comes after the lines queued before it: none of them makes the file again.
    for (int I = 0; I < 100; ++I) J.EcrireLigne(u"effacee");
    J.SupprimerFichier(u"2026-03-04");
    EXPECT_TRUE(J.GetListeFichiers().empty());
    EXPECT_FALSE(std::filesystem::exists(D.Chemin() / Chemin));

    // Two files in a row of queued lines, each line in its day's file.
    J.EcrireLigne(u"jour 4");
    Heure(5, 0, 0, 0);
    J.EcrireLigne(u"jour 5");
    Heure(4, 10, 0, 0);
    J.EcrireLigne(u"encore 4");
    EXPECT_EQ(J.GetListeFichiers(), (TStringDynArray{u"2026-03-04.log", u"2026-03-05.log"}));
    EXPECT_EQ(D.Lire(Chemin), "jour 4\r\nencore 4\r\n");
    EXPECT_EQ(D.Lire("o/2026-03-05.log"), "jour 5\r\n");

    // The journal's destructor waits for its lines too.
    TJournalHttpPeriodiqueSimple Autre(u"Autre", D.Texte("a/.log"), true, false, false, 0, true);
    for (int I = 0; I < 500; ++I) Autre.EcrireLigne(u"fin " + IntToStr(I));
    Attendu.clear();
    for (int I = 0; I < 500; ++I) Attendu += "fin " + std::to_string(I) + "\r\n";
  }
  EXPECT_EQ(D.Lire("a/2026-03-04.log"), Attendu);

  // Stopping the writer writes what it holds.
  {
    auto E = std::make_unique<EcrivainEnMarche>();
    TJournalRetenu J(D.Texte("s/.log"));
    J.EcrireLigne(u"0");
    J.AttendreEcrivain();
    for (int I = 1; I < 200; ++I) J.EcrireLigne(IntToStr(I));
    J.Liberer();
    E.reset();
    std::vector<std::string> Attendues;
    for (int I = 0; I < 200; ++I) Attendues.push_back(std::to_string(I));
    EXPECT_EQ(Lignes(D.Lire("s/2026-03-04.log")), Attendues);

    // The writer stopped: at once.
    J.Liberer();
    J.EcrireLigne(u"seule");
    EXPECT_EQ(Lignes(D.Lire("s/2026-03-04.log")).back(), "seule");
  }
}

// A full queue loses the lines that come (counted), the caller never waits, and the lines it
// holds are written in their order.
TEST_F(Journaux, FilePleinePerdEtCompte) {
  EcrivainEnMarche E;
  TJournalRetenu J(D.Texte("p/.log"));
  J.EcrireLigne(u"tenue");
  J.AttendreEcrivain();
  const String Grande(size_t(4) << 20, u'x');
  constexpr int N = 40;  // 320 MiB of text: more than the queue takes
  for (int I = 0; I < N; ++I) J.EcrireLigne(IntToStr(I) + u" " + Grande);
  const Int64 Perdues = J.GetEcrituresPerdues();
  EXPECT_GT(Perdues, 0);
  EXPECT_LT(Perdues, N);
  J.Liberer();
  TCustomJournal::Vidanger();
  EXPECT_EQ(J.GetEcrituresPerdues(), Perdues);
  const std::vector<std::string> L = Lignes(D.Lire("p/2026-03-04.log"));
  ASSERT_EQ(L.size(), static_cast<size_t>(1 + N - Perdues));
  EXPECT_EQ(L[0], "tenue");
  const std::string GrandeUtf8(size_t(4) << 20, 'x');
  for (size_t I = 1; I < L.size(); ++I) EXPECT_TRUE(L[I] == std::to_string(I - 1) + " " + GrandeUtf8) << I;
  // Room again: the next line is kept.
  J.EcrireLigne(u"apres");
  J.GetListeFichiers();
  EXPECT_EQ(Lignes(D.Lire("p/2026-03-04.log")).back(), "apres");
  EXPECT_EQ(J.GetEcrituresPerdues(), Perdues);
}

}  // namespace
}  // namespace qv
