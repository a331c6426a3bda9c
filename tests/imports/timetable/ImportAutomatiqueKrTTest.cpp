// The automatic re-import under a given clock and given file dates: what switches it off or
// holds it, the latency of the loose tables and the exchange file without one, the watched files
// of each product, the folder taken from the session, the next check time moved only by a
// scheduled check, the alerts of a failed update kept through its rollback, missing tables, a
// corrupt exchange file or a failing run reported once and not retried, a restart that imports
// nothing unchanged, and a folder outside the server's allowed folders.
#include "imports/timetable/ImportAutomatiqueKrT.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/config/Registre.h"
#include "imports/bases/ImportEnCours.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/LecteursCalendrierKrT.h"
#include "imports/timetable/exchange/DBase2Veltrac.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "imports/timetable/exchange/ImportExportVeltrac.h"
#include "school/services/communication/ServicesParametres.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "tables/I_TransactionBase.h"
#include "tests/imports/timetable/TableDBaseEssai.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

// TDateTime counts in days, so one second is 1/86400 of a day. The tests multiply it to give a
// file an age or to move the clock, as in FMaintenant - 100 * CSecondeImportAuto.
constexpr TDateTime CSecondeImportAuto = 1.0 / 86400;

// The tables an update of the courses needs, whatever the export's version.
const std::vector<std::string> CTablesCours = {"KRT_CONSTANTE.DBF",
                                               "KRT_LIBELLEHEURE.DBF",
                                               "KRT_PERIODE.DBF",
                                               "KRT_MATIERE.DBF",
                                               "KRT_CIVILITE.DBF",
                                               "KRT_PROFESSEUR.DBF",
                                               "KRT_MOTIFDABSENCE.DBF",
                                               "KRT_ABSENCE.DBF",
                                               "KRT_CLASSE.DBF",
                                               "KRT_GROUPE.DBF",
                                               "KRT_PARTIE.DBF",
                                               "KRT_PARTITION.DBF",
                                               "KRT_RELATIONRESSOURCE.DBF",
                                               "KRT_PRECISION.DBF",
                                               "KRT_COURS.DBF",
                                               "KRT_RELATIONCOURS.DBF",
                                               "KRT_RELATIONCOURSSUBSTITUT.DBF",
                                               "KRT_ETIQUETTECOURS.DBF",
                                               "KRT_RELATIONCOURSETIQUETTE.DBF",
                                               "KRT_ANNULATIONCOURS.DBF",
                                               "KRT_SALLE.DBF"};

// The level's participant that stands for the store's restoring of the settings on a rollback
// (this test base keeps no backup of them): the alerts emptied.
class TRestaurationAlertesEssai : public TInfosTransactionSupplementaire {
 public:
  // The participant keeps a reference to the base's settings record, so that record has to outlive
  // the level the participant is handed to.
  explicit TRestaurationAlertesEssai(TParametresTachesAuto& ATaches)
      : TInfosTransactionSupplementaire(u"ESSAI"), FTaches(ATaches) {}
  // The record is read, its alerts are emptied and it is stored again, so the dates and the
  // frequency keep their values. An alert found after the rollback therefore has to have been
  // written again once the level was undone.
  void Rollback() override {
    TypeParametresLectureAutoKrT L = FTaches.GetParametresLectureAutoKrT();
    L.MessagesDAlerte = {};
    FTaches.SetParametresLectureAutoKrT(L);
  }

 private:
  TParametresTachesAuto& FTaches;
};

// Fixture of the tests below. Detection is driven by FDates and FMaintenant, while the import
// itself reads the tables really written in FDossier. A test that goes as far as importing has to
// fill both: a name in FDates without its table on disc is detected, then not found.
class ImportAutomatiqueKrT : public BaseCourante {
 protected:
  // The clock and the environment are process-wide hooks whose lambdas capture this fixture, so
  // the previous ones are kept and TearDown puts them back. The import's own state is also global
  // and is cleared here, so that a test starts as a new process would.
  void SetUp() override {
    BaseCourante::SetUp();
    InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
    EcrireValeurSession(u"Base KrT", u"");
    FService = Creer<TServiceParametresImportKrt>(Liste(), FBase);
    FAncienneHorloge = DefinirHorloge([this] { return FMaintenant; });
    ReinitialiserEtatImportAutoKrT();
    DefinirRepertoiresAutorisesImportAutoKrT({FDossier.Texte()});
    TEnvironnementImportAutoKrT E;
    // A name absent from FDates, or another folder than FDossier, answers false, which stands for
    // a file that does not exist. ADate is left untouched in that case.
    E.DateFichier = [this](const String& ARepertoire, const String& ANom, bool, TDateTime& ADate) {
      const auto I = FDates.find(ANom);
      if (ARepertoire != FDossier.Texte() || I == FDates.end()) return false;
      ADate = I->second;
      return true;
    };
    E.ModeExclusif = [this] { return FExclusif; };
    E.EnService = [] { return true; };
    E.ImporterMiseAJour = [this](ICollectionFluxImportExport*, TUtilitaireCorrespondanceEleve*, TContexteImportKrT&) {
      ++FRuns;
      if (FRunLeve) throw std::runtime_error("panne du run");
      return false;
    };
    // FPreparer is looked up at the time of the call, so a test can set it after SetUp. It is
    // checked first because calling an empty std::function throws.
    E.PreparerContexte = [this](TContexteImportKrT& C) {
      if (FPreparer) FPreparer(C);
    };
    FAncienEnvironnement = DefinirEnvironnementImportAutoKrT(std::move(E));
    // The settings start from a fresh record, with no file date put in by the fixture. With the
    // permanent frequency there is no hour to wait for, so a test can call the import repeatedly
    // under a still clock.
    TypeParametresLectureAutoKrT L;
    L.FrequenceDActivation = FA_Permanente;
    L.RepertoireDeLecture = FDossier.Texte();
    Stocker(L);
  }
  // What is reset here outlives a test: an import leaves GenreImportEnCours set, for instance, and
  // the next test would start with it. The hooks go first, since their lambdas point into this
  // fixture, and the service is released before the base it was created on is torn down.
  void TearDown() override {
    DefinirEnvironnementImportAutoKrT(std::move(FAncienEnvironnement));
    DefinirRepertoiresAutorisesImportAutoKrT({});
    ReinitialiserEtatImportAutoKrT();
    DefinirReglagesEchangeKrT({});
    FicheImportOuverte = false;
    GenreImportEnCours = cGenreImportAucun;
    DonneesImportSelectionnees = {};
    TGestionVersionImportDonneesExternes::InitialiserVersionImport(false, true);
    EtatCalendrierKrT.RAZ();
    InitialiserTableFichiers();
    InitialiserTableLiaisons();
    DefinirHorloge(FAncienneHorloge);
    FinaliserRegistre();
    FService = nullptr;
    BaseCourante::TearDown();
  }

  TParametresTachesAuto& Taches() { return *FBase->Parametres<TParametresTachesAuto>(); }
  TypeParametresLectureAutoKrT Stocke() { return Taches().GetParametresLectureAutoKrT(); }
  void Stocker(const TypeParametresLectureAutoKrT& A) { Taches().SetParametresLectureAutoKrT(A); }
  // Reads the stored settings, lets AChanger edit the copy and stores it whole. Reading at the
  // time of the call matters, because the import writes dates, alerts and the next check time into
  // the same record between two calls.
  template <class F>
  void Changer(F&& AChanger) {
    TypeParametresLectureAutoKrT L = Stocke();
    AChanger(L);
    Stocker(L);
  }
  static TDateTime Le(Word AHeure, Word AMinute, Word ASeconde = 0) {
    return EncodeDateTime(2027, 1, 4, AHeure, AMinute, ASeconde, 0);
  }
  // Empty tables of those names written into the folder (AAvecLigne: one record in KRT_MATIERE).
  void EcrireTables(const std::vector<std::string>& ANoms, bool AAvecLigne = false) const {
    for (const std::string& Nom : ANoms) {
      std::vector<std::vector<std::string>> Lignes;
      // The single record gives a real run something to read: the interruption callback of the
      // failed update test is expected to be called at the first record.
      if (AAvecLigne && Nom == "KRT_MATIERE.DBF") Lignes.push_back({"1"});
      TTableDBaseEssai T(Utf8VersString(Nom), "IDENT:N6", Lignes);
      TStream& F = *T.FFlux->GetFlux();
      std::string Octets(static_cast<size_t>(F.GetSize()), '\0');
      // The stream is rewound before the read, so that the bytes come from the start of the table
      // wherever its writing left the position.
      F.SetPosition(0);
      F.ReadBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
      FDossier.Ecrire(Nom, Octets);
    }
  }
  bool Alerte(TypeMessageAlerteImportAutoKrT A) { return Stocke().MessagesDAlerte.Contient(A); }
  // The journal's entries whose text holds AMorceau.
  size_t Entrees(const std::string& AMorceau) const {
    size_t N = 0;
    // The comparison adds 0 or 1 per entry, so an entry holding the text twice counts once. The
    // entries are converted because AMorceau is UTF-8.
    for (const String& E : FJournaux->FEntrees) N += StringVersUtf8(E).find(AMorceau) != std::string::npos;
    return N;
  }

  DossierTemporaire FDossier;
  TJournauxEssaiPublies FJournaux;
  TDateTime FMaintenant = Le(10, 0);
  // File name to last write date; a test changes it to make an export appear, age or vanish
  // without touching the disc.
  std::map<String, TDateTime> FDates;
  bool FExclusif = false;
  bool FRunLeve = false;
  int FRuns = 0;
  std::function<void(TContexteImportKrT&)> FPreparer;
  THorloge FAncienneHorloge;
  TEnvironnementImportAutoKrT FAncienEnvironnement;
  TRef<TServiceParametresImportKrt> FService;
};

TEST_F(ImportAutomatiqueKrT, SansFrequenceRienNeSeFaitQuoiQueContienneLeDossier) {
  Changer([](TypeParametresLectureAutoKrT& L) { L.FrequenceDActivation = FA_Aucune; });
  // Written at 09:00 for a clock at 10:00, the table is long settled. With a frequency set, the
  // first call would mark an import as ready, so the false state below comes from the frequency
  // alone.
  FDates[u"KRT_COURS.DBF"] = Le(9, 0);
  // The qv:: is needed: inside a test the plain name means the fixture class, which is called the
  // same as the function.
  for (int I = 0; I < 3; ++I) EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_EQ(FRuns, 0);
  EXPECT_FALSE(EtatImportAutoKrT().ImportAutoPeutEtreLance);
  EXPECT_TRUE(FJournaux->FEntrees.empty());
}

TEST_F(ImportAutomatiqueKrT, EcranOuvertModeExclusifOuAutreImportSuspendentLaVerificationQuiReprendEnsuite) {
  FDates[u"KRT_COURS.DBF"] = Le(9, 0);
  // Case 0 opens the import screen, case 1 sets the exclusive mode and case 2 leaves a transaction
  // level open. The state is cleared at the start of a case, otherwise the detection made at the
  // end of the previous one would lead to an import here.
  for (const int Cas : {0, 1, 2}) {
    ReinitialiserEtatImportAutoKrT();
    FicheImportOuverte = Cas == 0;
    FExclusif = Cas == 1;
    TRef<ITransactionBase> Niveau;
    if (Cas == 2) Niveau = FBase->DebuterTransaction(cModeTransactionNormal);
    EXPECT_FALSE(qv::ImportAutomatiqueKrT());
    EXPECT_FALSE(EtatImportAutoKrT().ImportAutoPeutEtreLance) << Cas;
    FicheImportOuverte = FExclusif = false;
    // The level has to be ended and its reference dropped before the second call, which must find
    // no level open.
    if (Niveau) Niveau->Annuler();
    Niveau = nullptr;
    // Once the obstacle is gone, the same call detects the file. It still returns false, because
    // detecting and importing take two separate calls.
    EXPECT_FALSE(qv::ImportAutomatiqueKrT());
    EXPECT_TRUE(EtatImportAutoKrT().ImportAutoPeutEtreLance) << Cas;
  }
  EXPECT_EQ(FRuns, 0);
}

TEST_F(ImportAutomatiqueKrT, LesDatesSontLuesDansLeDossierCommeSonLecteurLeLit) {
  // Setting an empty environment returns the current one. It is then put back without its
  // DateFichier, so the dates come from the real folder while the other hooks stay in place.
  TEnvironnementImportAutoKrT E = DefinirEnvironnementImportAutoKrT({});
  E.DateFichier = nullptr;
  DefinirEnvironnementImportAutoKrT(std::move(E));
  // 09:00 local time on the test's day, as the system counts it.
  std::tm Heure{};
  Heure.tm_year = 2027 - 1900;
  Heure.tm_mon = 0;
  Heure.tm_mday = 4;
  Heure.tm_hour = 9;
  // With -1, mktime works out by itself whether daylight saving time applies, so the result is
  // 09:00 local time in whatever zone the test runs.
  Heure.tm_isdst = -1;
  const std::time_t Neuf = std::mktime(&Heure);
  const auto Dater = [&](const std::string& ANom) {
    // Both the access and the write time are given. With the flags at 0, utimensat follows links,
    // so dating KRT_VELTRAC.xml further down dates the file the link points to.
    const struct timespec Temps[2] = {{Neuf, 0}, {Neuf, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (FDossier.Chemin() / ANom).c_str(), Temps, 0), 0) << ANom;
  };
  // A table in small letters is the folder reader's table; a link to a table is not.
  FDossier.Ecrire("krt_cours.dbf", "x");
  Dater("krt_cours.dbf");
  DossierTemporaire Ailleurs;
  Ailleurs.Ecrire("KRT_CONSTANTE.DBF", "x");
  std::filesystem::create_symlink(Ailleurs.Chemin() / "KRT_CONSTANTE.DBF", FDossier.Chemin() / "KRT_CONSTANTE.DBF");
  EXPECT_TRUE(DetecterModificationExportKrT());
  const TEtatImportAutoKrT& Etat = EtatImportAutoKrT();
  EXPECT_NEAR(Etat.NouvellesDatesGeneration[0], Le(9, 0), 1e-9);
  // Slot 6 is the one of KRT_CONSTANTE.DBF and slot 0 the one of the courses. The linked table
  // leaves its slot unseen although its target exists.
  EXPECT_FALSE(Etat.DatesVues[6]);
  // The exchange file is taken through a link.
  Ailleurs.Ecrire("echange.xml", "x");
  std::filesystem::create_symlink(Ailleurs.Chemin() / "echange.xml", FDossier.Chemin() / "KRT_VELTRAC.xml");
  Dater("KRT_VELTRAC.xml");
  ReinitialiserEtatImportAutoKrT();
  EXPECT_TRUE(DetecterModificationExportKrT());
  // Etat was taken before the reset, so the reset has to clear the same object and not replace it.
  // Slot 0 now holds the date of the exchange file, which shares it with the courses table.
  EXPECT_NEAR(Etat.NouvellesDatesGeneration[0], Le(9, 0), 1e-9);
  EXPECT_FALSE(Etat.DatesVues[1]);
}

TEST_F(ImportAutomatiqueKrT, UneTableEcriteIlYACentSecondesAttendPuisEstImporteeDeuxAppelsApres) {
  // An age of 100 seconds is still inside the latency. With the 117 seconds added below it becomes
  // 217, which is past it, so the limit lies between the two.
  FDates[u"KRT_COURS.DBF"] = FMaintenant - 100 * CSecondeImportAuto;
  EcrireTables(CTablesCours);
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_TRUE(EtatImportAutoKrT().EnPeriodeDeLatence);
  EXPECT_FALSE(EtatImportAutoKrT().ImportAutoPeutEtreLance);
  EXPECT_EQ(Entrees("fichier KRT_COURS.DBF"), 0u);
  // 217 seconds after the write: settled, seen, not yet imported.
  FMaintenant += 117 * CSecondeImportAuto;
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_FALSE(EtatImportAutoKrT().EnPeriodeDeLatence);
  EXPECT_TRUE(EtatImportAutoKrT().ImportAutoPeutEtreLance);
  // The journal text carries the names and values of both flags and is compared as it stands, so
  // rewording the message breaks this count.
  EXPECT_EQ(
      Entrees("fichier KRT_COURS.DBF modifié : l_EnPeriodeDeLatence := False, LImportAutoKrtPeutEtreLance := True"),
      1u);
  EXPECT_EQ(FRuns, 0);
  // The call after imports and stores the file's date.
  EXPECT_TRUE(qv::ImportAutomatiqueKrT());
  EXPECT_EQ(FRuns, 1);
  // Exact equality is meant: the date is stored as it was read, and the next check compares it
  // with the file's to decide that nothing changed.
  EXPECT_EQ(Stocke().DateGenerationKrT[0], FDates[u"KRT_COURS.DBF"]);
  EXPECT_FALSE(EtatImportAutoKrT().ImportAutoPeutEtreLance);
  EXPECT_EQ(GenreImportEnCours, cGenreImportMAJAutoCoursKRT);
  EXPECT_TRUE(DonneesImportSelectionnees.EstVide());
  EXPECT_EQ(Entrees("l_EnPeriodeDeLatence := False, LImportAutoKrtPeutEtreLance := False"), 1u);
  // Nothing changed since: nothing more.
  for (int I = 0; I < 2; ++I) EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_EQ(FRuns, 1);
}

TEST_F(ImportAutomatiqueKrT, LesFichiersSurveillesDependentDuProduit) {
  struct Cas {
    TypeImportAutomatique Produit;
    const char16_t* Fichier;
    bool Vu;
  } const Table[] = {
      {TI_ZQ, u"KRT_ANNULATIONCOURS.DBF", false},
      {TI_ZQ, u"KRT_RELATIONGROUPEELEVE.DBF", false},
      {TI_ZQ, u"KRT_CONSTANTE.DBF", true},
      {TI_KRT, u"KRT_ANNULATIONCOURS.DBF", true},
      {TI_KRT, u"KRT_RELATIONGROUPEELEVE.DBF", true},
  };
  for (const Cas& C : Table) {
    // Without the reset, a file seen for the previous row would leave the import ready and hide
    // the result of this one.
    ReinitialiserEtatImportAutoKrT();
    FDates = {{C.Fichier, Le(9, 0)}};
    Changer([&](TypeParametresLectureAutoKrT& L) { L.ImportAutomatiqueDe = C.Produit; });
    EXPECT_EQ(DetecterModificationExportKrT(), C.Vu) << StringVersUtf8(C.Fichier);
    EXPECT_EQ(EtatImportAutoKrT().ImportAutoPeutEtreLance, C.Vu) << StringVersUtf8(C.Fichier);
  }
}

TEST_F(ImportAutomatiqueKrT, LeFichierDEchangeEstPrisSansLatenceEtLesTablesNeSontPasRegardees) {
  // Both files are 5 seconds old. For a table that would start the latency, so the courses table
  // shows that it is not looked at; the 09:00 constants table would have been seen in slot 6.
  FDates[u"KRT_VELTRAC.xml"] = FMaintenant - 5 * CSecondeImportAuto;
  FDates[u"KRT_COURS.DBF"] = FMaintenant - 5 * CSecondeImportAuto;
  FDates[u"KRT_CONSTANTE.DBF"] = Le(9, 0);
  EXPECT_TRUE(DetecterModificationExportKrT());
  const TEtatImportAutoKrT& E = EtatImportAutoKrT();
  EXPECT_TRUE(E.ImportAutoPeutEtreLance);
  EXPECT_FALSE(E.EnPeriodeDeLatence);
  EXPECT_EQ(E.NouvellesDatesGeneration[0], FDates[u"KRT_VELTRAC.xml"]);
  // The loop starts at 1 because slot 0 belongs to the exchange file.
  for (size_t P = 1; P < E.DatesVues.size(); ++P) EXPECT_FALSE(E.DatesVues[P]) << P;
  EXPECT_EQ(Entrees("fichier KRT_VELTRAC.xml modifié"), 1u);
  // The same exchange file again: nothing, whatever the tables do.
  Changer([&](TypeParametresLectureAutoKrT& L) { L.DateGenerationKrT[0] = FDates[u"KRT_VELTRAC.xml"]; });
  ReinitialiserEtatImportAutoKrT();
  EXPECT_FALSE(DetecterModificationExportKrT());
  // The courses table is still 5 seconds old, so a latency here would mean that the unchanged
  // exchange file had let the check go on to the tables.
  EXPECT_FALSE(EtatImportAutoKrT().EnPeriodeDeLatence);
}

TEST_F(ImportAutomatiqueKrT, UnDossierVideEstPrisDeLaSessionEtSertAuProchainAppel) {
  Changer([](TypeParametresLectureAutoKrT& L) {
    L.RepertoireDeLecture.clear();
    L.FrequenceDActivation = FA_Jour;
    // The scheduled hour, 08:00, is already past at 10:00, so a check is due from the first call
    // on.
    L.DateTimeProchainImportAutoKrT = EncodeDateTime(2027, 1, 4, 8, 0, 0, 0);
  });
  EcrireValeurSession(u"Base KrT", FDossier.Texte());
  FDates[u"KRT_COURS.DBF"] = Le(9, 0);
  // The first call takes the folder from the session, stores it and stops there. The check that
  // was due is not used up: the next time stays at 08:00 on the 4th.
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_EQ(Stocke().RepertoireDeLecture, FDossier.Texte());
  EXPECT_FALSE(EtatImportAutoKrT().ImportAutoPeutEtreLance);
  EXPECT_DOUBLE_EQ(Stocke().DateTimeProchainImportAutoKrT, EncodeDateTime(2027, 1, 4, 8, 0, 0, 0));
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_TRUE(EtatImportAutoKrT().ImportAutoPeutEtreLance);
  // The second call makes the check and moves the time by the daily frequency, from 08:00 on the
  // 4th to 08:00 on the 5th.
  EXPECT_NEAR(Stocke().DateTimeProchainImportAutoKrT, EncodeDateTime(2027, 1, 5, 8, 0, 0, 0), 1e-9);
}

TEST_F(ImportAutomatiqueKrT, SeuleLaVerificationProgrammeeAvanceLaProchaine) {
  const TDateTime Huit = Le(8, 0), Onze = Le(11, 0);
  Changer([&](TypeParametresLectureAutoKrT& L) {
    L.FrequenceDActivation = FA_NHeure;
    L.IntervalleDImport = 3;
    L.DateTimeProchainImportAutoKrT = Huit;
  });
  // Not yet 08:00: nothing.
  FMaintenant = Le(7, 59);
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_DOUBLE_EQ(Stocke().DateTimeProchainImportAutoKrT, Huit);
  // At 08:20 the scheduled check stores 11:00 and finds a table still being written.
  FMaintenant = Le(8, 20);
  FDates[u"KRT_COURS.DBF"] = FMaintenant - 10 * CSecondeImportAuto;
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  // The next time is counted from the scheduled hour and not from the call: 08:00 plus 3 hours
  // gives 11:00, where 08:20 plus 3 would give 11:20.
  EXPECT_NEAR(Stocke().DateTimeProchainImportAutoKrT, Onze, 1e-9);
  EXPECT_TRUE(EtatImportAutoKrT().EnPeriodeDeLatence);
  // The calls made only because of the latency leave 11:00 as it is.
  FMaintenant = Le(8, 21);
  // The table is 70 seconds old at 08:21 and 290 at 08:25. These calls check although 11:00 has
  // not come, because the latency is pending; if they moved the time as well, it would slip at
  // each wait.
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  FMaintenant = Le(8, 25);
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_TRUE(EtatImportAutoKrT().ImportAutoPeutEtreLance);
  EXPECT_NEAR(Stocke().DateTimeProchainImportAutoKrT, Onze, 1e-9);
}

TEST_F(ImportAutomatiqueKrT, UneTableEncoreEcriteRetientLesAutres) {
  FDates[u"KRT_COURS.DBF"] = Le(9, 0);
  // One table 30 seconds old is enough to hold back the courses, settled for an hour, so an export
  // still being written is not imported in part. After 200 more seconds its age is 230 and both
  // are seen together.
  FDates[u"KRT_ANNULATIONCOURS.DBF"] = FMaintenant - 30 * CSecondeImportAuto;
  EXPECT_FALSE(DetecterModificationExportKrT());
  EXPECT_TRUE(EtatImportAutoKrT().EnPeriodeDeLatence);
  EXPECT_FALSE(EtatImportAutoKrT().ImportAutoPeutEtreLance);
  FMaintenant += 200 * CSecondeImportAuto;
  EXPECT_TRUE(DetecterModificationExportKrT());
  EXPECT_TRUE(EtatImportAutoKrT().DatesVues[0]);
  EXPECT_TRUE(EtatImportAutoKrT().DatesVues[1]);
}

TEST_F(ImportAutomatiqueKrT, UneMiseAJourEchoueeGardeApresLAnnulationLesAlertesQuElleAInscrites) {
  // The real run of the update.
  TEnvironnementImportAutoKrT E = DefinirEnvironnementImportAutoKrT({});
  // A null ImporterMiseAJour selects the real update, so FRuns no longer counts and the test keeps
  // its own Runs.
  E.ImporterMiseAJour = nullptr;
  DefinirEnvironnementImportAutoKrT(std::move(E));
  FDates[u"KRT_COURS.DBF"] = Le(9, 0);
  EcrireTables(CTablesCours, true);
  int Runs = 0;
  // At the first record the run records a class change, then is interrupted: it fails.
  FPreparer = [&](TContexteImportKrT& C) {
    ++Runs;
    // The callback runs inside the update's transaction level. It records an alert, as the update
    // would on a class change, and adds to that level the participant that empties the alerts on
    // rollback. Returning true then interrupts the run, which makes it fail.
    C.InterruptionDemandee = [this] {
      Changer([](TypeParametresLectureAutoKrT& L) { L.MessagesDAlerte.Inclure(MessageIA_ChgtClasse); });
      std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
      Infos.push_back(std::make_unique<TRestaurationAlertesEssai>(Taches()));
      FBase->GestionnaireTransactions()->GetTransactionCourante()->AjouterInfosSupplementaires(std::move(Infos));
      return true;
    };
  };
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_EQ(Runs, 1);
  // The rollback emptied the alerts, so finding this one shows that it was saved before the level
  // was undone and written back after.
  EXPECT_TRUE(Alerte(MessageIA_ChgtClasse));
  EXPECT_EQ(Entrees("Commit base après import"), 0u);
  // The dates are stored: the same export is not tried again.
  EXPECT_EQ(Stocke().DateGenerationKrT[0], Le(9, 0));
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_EQ(Runs, 1);
}

TEST_F(ImportAutomatiqueKrT, DesTablesManquantesDonnentUneAlerteEtLesDatesSontStockees) {
  FDates[u"KRT_COURS.DBF"] = Le(9, 0);
  EcrireTables({"KRT_COURS.DBF"});
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  // Missing tables do not make the call fail: it returns true, logs its commit and stores the
  // dates, so the same incomplete export is not taken up again. The run itself is not reached.
  EXPECT_TRUE(qv::ImportAutomatiqueKrT());
  EXPECT_EQ(FRuns, 0);
  EXPECT_TRUE(Alerte(MessageIA_PasDeDBF));
  EXPECT_EQ(Stocke().DateGenerationKrT[0], Le(9, 0));
  EXPECT_EQ(Entrees("Commit base après import des données"), 1u);
}

TEST_F(ImportAutomatiqueKrT, UnDossierVideOuIllisibleEstRetenteAChaqueAppel) {
  // The date is known but nothing is written in the folder. Unlike an export with some tables
  // missing, this stores no date and leaves the import ready, so the next call tries again.
  FDates[u"KRT_COURS.DBF"] = Le(9, 0);
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  for (int I = 0; I < 2; ++I) {
    EXPECT_FALSE(qv::ImportAutomatiqueKrT());
    EXPECT_TRUE(EtatImportAutoKrT().ImportAutoPeutEtreLance);
  }
  EXPECT_EQ(Stocke().DateGenerationKrT[0], 0);
}

TEST_F(ImportAutomatiqueKrT, UnFichierDEchangeCorrompuOuUnRunQuiLeveSontSignalesUneFoisSansNouvelEssai) {
  // A key of the server's, and an exchange file that is no ciphered document.
  EVP_PKEY* Cle = EVP_RSA_gen(2048);
  ASSERT_NE(Cle, nullptr);
  BIO* Bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(Bio, Cle, nullptr, nullptr, 0, nullptr, nullptr);
  char* Pem = nullptr;
  // BIO_get_mem_data hands out a pointer into the BIO's own memory, so the string has to be built
  // from it before BIO_free.
  const long Taille = BIO_get_mem_data(Bio, &Pem);
  DossierTemporaire Cles;
  Cles.Ecrire("cle.pem", std::string(Pem, static_cast<size_t>(Taille)));
  BIO_free(Bio);
  EVP_PKEY_free(Cle);
  ::chmod((Cles.Chemin() / "cle.pem").c_str(), 0600);
  TypeReglagesEchangeKrT R;
  R.FichierCle = Cles.Fichier("cle.pem");
  DefinirReglagesEchangeKrT(R);

  struct Cas {
    bool Echange;
    const char* Anomalie;
  } const Table[] = {{true, ""}, {false, "panne du run"}};
  for (const Cas& C : Table) {
    ReinitialiserEtatImportAutoKrT();
    FJournaux->FEntrees.clear();
    Changer([](TypeParametresLectureAutoKrT& L) {
      L.MessagesDAlerte = {};
      // Both cases date their file 09:00 in slot 0. If the date stored by the first case stayed,
      // the second would find its file unchanged and import nothing.
      L.DateGenerationKrT = {};
    });
    FDates.clear();
    // remove_all deletes the folder itself along with its contents, hence its creation again. The
    // exchange file of the first case must be gone before the second one, which is about the
    // tables.
    std::filesystem::remove_all(FDossier.Chemin());
    std::filesystem::create_directories(FDossier.Chemin());
    if (C.Echange) {
      FDossier.Ecrire("KRT_VELTRAC.xml", "<?xml version=\"1.0\"?><pas-un-echange/>");
      FDates[u"KRT_VELTRAC.xml"] = Le(9, 0);
    } else {
      EcrireTables(CTablesCours);
      FDates[u"KRT_COURS.DBF"] = Le(9, 0);
      FRunLeve = true;
    }
    EXPECT_FALSE(qv::ImportAutomatiqueKrT());
    // The inner check wants false and the outer one wants no exception: the failure has to be
    // caught inside the import and not reach the caller.
    EXPECT_NO_THROW(EXPECT_FALSE(qv::ImportAutomatiqueKrT()));
    for (int I = 0; I < 3; ++I) EXPECT_NO_THROW(EXPECT_FALSE(qv::ImportAutomatiqueKrT()));
    // Five calls were made for the case, yet one entry is expected. The stored date is what stops
    // the later calls from trying again.
    EXPECT_EQ(Entrees("L'import automatique des données a échoué : "), 1u) << C.Echange;
    EXPECT_EQ(Entrees(std::string("a échoué : ") + C.Anomalie), 1u) << C.Echange;
    EXPECT_TRUE(Alerte(MessageIA_Autre2));
    EXPECT_EQ(Stocke().DateGenerationKrT[0], Le(9, 0));
    EXPECT_FALSE(EtatImportAutoKrT().ImportAutoPeutEtreLance);
    EXPECT_FALSE(EtatImportAutoKrT().ImportAutoEnCours);
  }
  // One run for the two cases: the corrupt exchange file fails before the update is reached, and
  // the throwing run is not repeated.
  EXPECT_EQ(FRuns, 1);
}

TEST_F(ImportAutomatiqueKrT, UnRedemarrageNImporteRienDInchange) {
  const TDateTime Cours = Le(7, 0), Constantes = Le(7, 5), Absences = Le(9, 0);
  // Slots 0, 6 and 5 are those of the courses, the constants and the absences. The stored dates
  // equal the files' for the first two; the absences were stored at 06:00 and are now at 09:00.
  Changer([&](TypeParametresLectureAutoKrT& L) {
    L.DateGenerationKrT[0] = Cours;
    L.DateGenerationKrT[6] = Constantes;
    L.DateGenerationKrT[5] = Le(6, 0);
  });
  FDates = {{u"KRT_COURS.DBF", Cours}, {u"KRT_CONSTANTE.DBF", Constantes}, {u"KRT_ABSENCE.DBF", Absences}};
  EcrireTables(CTablesCours);
  // A new process: only the absences changed.
  EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_TRUE(qv::ImportAutomatiqueKrT());
  EXPECT_EQ(FRuns, 1);
  const TypeParametresLectureAutoKrT L = Stocke();
  EXPECT_EQ(L.DateGenerationKrT[0], Cours);
  EXPECT_EQ(L.DateGenerationKrT[6], Constantes);
  EXPECT_EQ(L.DateGenerationKrT[5], Absences);
  // Another start: nothing to import.
  ReinitialiserEtatImportAutoKrT();
  // The state is empty again but the stored dates now match all three files, so what prevents a
  // second import is the settings and not the memory of the process.
  for (int I = 0; I < 3; ++I) EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_EQ(FRuns, 1);
}

TEST_F(ImportAutomatiqueKrT, UnDossierHorsDesRepertoiresAutorisesNEstPasLu) {
  DossierTemporaire Ailleurs;
  Changer([&](TypeParametresLectureAutoKrT& L) { L.RepertoireDeLecture = Ailleurs.Texte(); });
  FDates[u"KRT_COURS.DBF"] = Le(9, 0);
  bool Lu = false;
  TEnvironnementImportAutoKrT E = DefinirEnvironnementImportAutoKrT({});
  // The assignment sets the flag and also gives the returned true, so a single request for a date
  // would be noticed and the file taken as present.
  E.DateFichier = [&Lu](const String&, const String&, bool, TDateTime&) { return Lu = true; };
  DefinirEnvironnementImportAutoKrT(E);
  for (int I = 0; I < 3; ++I) EXPECT_FALSE(qv::ImportAutomatiqueKrT());
  EXPECT_FALSE(Lu);
  EXPECT_TRUE(Alerte(MessageIA_Autre2));
  // Three calls leave one entry: the refusal is reported once and not at each check.
  ASSERT_EQ(FJournaux->FEntrees.size(), 1u);
  EXPECT_NE(StringVersUtf8(FJournaux->FEntrees[0]).find(StringVersUtf8(Ailleurs.Texte())), std::string::npos);
  // A link inside the allowed folder to the other one is refused too.
  std::filesystem::create_directory_symlink(Ailleurs.Chemin(), FDossier.Chemin() / "lien");
  // The path lies under the allowed folder by its text, so the refusal requires the link to be
  // resolved before the comparison.
  EXPECT_FALSE(RepertoireImportAutoKrTAutorise(FDossier.Texte("lien")));
  EXPECT_TRUE(RepertoireImportAutoKrTAutorise(FDossier.Texte()));
  EXPECT_FALSE(RepertoireImportAutoKrTAutorise(u"relatif"));
}

TEST_F(ImportAutomatiqueKrT, LeServiceOisifNAgitQueSurLaBaseServieEnService) {
  FDates[u"KRT_COURS.DBF"] = Le(9, 0);
  // Base 1 is the current base of these tests: the service does nothing.
  EXPECT_EQ(TSingletonImportAutoKrT::Invoquer(), nullptr);
  // The settled courses table would have marked the import as ready if the service had made a
  // check.
  EXPECT_FALSE(EtatImportAutoKrT().ImportAutoPeutEtreLance);
  EXPECT_EQ(TServicesApplication::Nombre(TServicesApplication::S_OnIdle, PS_3), 1);
  TSingletonImportAutoKrT::Finaliser();
  EXPECT_EQ(TServicesApplication::Nombre(TServicesApplication::S_OnIdle, PS_3), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
