// The served base's rotating backups and dated archives under an injected clock: slots and
// parameters written back, the copy off the loop holding the base of its start, the purge of
// the slots left over, the day folder with its zips and the deletion of the older ones, and
// the failures of the folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "AideBaseServie.h"
#include "admin/GestionnaireRepertoires.h"
#include "admin/LecteurZip.h"
#include "admin/VltSauvegardeArchivage.h"
#include "app/MessageAEnvoyer.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/systeme/QVPath.h"
#include "admin/served/AdminGestionArchivageSauvegarde.h"
#include "program/CommandeAdministration.h"
#include "admin/served/ControleurEtatApplication.h"
#include "admin/served/SauvegardeArchivageBaseServie.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "tests/support/core/objets/ProgressionEssai.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/services/core/AideBasesAnciennes.h"
#include "tests/support/school/stored/assessment/AideReferentielCompetences.h"
#include "tests/support/school/stored/people/AideBaseAvant11.h"
#include "core/base/AuFinal.h"
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/stored/assessment/ImportateurCompetences.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that the bytes compare exactly, with no line-end translation. A file that
// cannot be opened reads as an empty string, so a test that needs to know whether a file exists
// asks fs::exists.
std::string LireFichier(const fs::path& AChemin) {
  std::ifstream F(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(F), {});
}

// Fixture for a served base whose backup and archive service starts at the first call of Servie().
// A test writes its parameters, asks for a copy, then runs the loop with AttendreCopie until the
// work has ended, and only then looks at the folders. Journal entries and application state events
// are gathered on the side, so that failures and purge requests can be checked too.
class SauvegardeArchivageServie : public BaseServieTest {
 protected:
  void SetUp() override {
    BaseServieTest::SetUp();
    // The state controller is published in the extension dictionary under its interface, where
    // other code can look it up. The fixture keeps its own reference to reach the purge agent.
    FControleur = Creer<TVltControleurEtatApplication>(true, true);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IControleurEtatApplication::IID, TRef<IInterface>(static_cast<IControleurEtatApplication*>(FControleur.get())));
  }
  void TearDown() override {
    // The service is stopped first, while the controller is still registered and the base still
    // open; the rest is undone in the reverse order of SetUp.
    ArreterSauvegardeArchivageBaseServie();
    TSingletonDictionnaireExtensions::SupprimerExtension(IControleurEtatApplication::IID);
    BaseServieTest::TearDown();
  }
  TParametresTachesAuto& Taches() { return *ParametresTachesAutoBase(GetNetBaseParNumero(0)); }
  // Reads the current parameters, changes four fields and writes the whole back, so the others,
  // such as the date of the last backup, keep their values. ACompteur is the last slot used: with
  // a frequency of 4, both 0 and 4 lead to slot 1 next.
  void Sauvegardes(Integer AFrequence, Integer ACompteur, const String& ADossier) {
    TypeParametresSauvegarde S = Taches().GetParametresSauvegarde();
    S.SauvegardeActive = true;
    S.FrequenceSauvegarde = AFrequence;
    S.CompteurDerniereSauvegarde = ACompteur;
    S.RepertoireSauvegarde = ADossier;
    Taches().SetParametresSauvegarde(S);
  }
  // Starts the service on first use, which lets a test set its parameters beforehand. The
  // subscription is made in the same branch, so later calls do not subscribe again and an event is
  // noted once.
  TSauvegardeArchivageBaseServie& Servie() {
    if (!SauvegardeArchivageBaseServie()) {
      DemarrerSauvegardeArchivageBaseServie(GetNetBaseParNumero(0));
      GetNetBaseParNumero(0)->GetBaseXi()->Publisher().TPublisher::Abonner(
          {String(CEvenementEtatApplication)}, TypeCallbackNotification(this, &SauvegardeArchivageServie::Entendre));
    }
    return *SauvegardeArchivageBaseServie();
  }
  // Notes the last part of the event's path and its argument, joined by a bar, as in
  // "ECA_EchecSauvegarde|12:00". The argument arrives untyped and is read as a String, which holds
  // for the events subscribed to here.
  void Entendre(TPublisher*, const TStringDynArray& AEvenement, void* AArg) {
    FEvenements.push_back(AEvenement.back() + u"|" + *static_cast<const String*>(AArg));
  }
  // The loop serves the copy's end.
  void AttendreCopie() {
    while (Servie().Travaux().EnCours()) Application().HandleMessage();
  }
  // Returns the entries that begin with ADebut, in the order they were written. An entry shorter
  // than the prefix simply does not match, since substr stops at its end.
  std::vector<String> Journal(StringView ADebut) const {
    std::vector<String> R;
    for (const String& E : FJournaux->FEntrees)
      if (StringView(E).substr(0, ADebut.size()) == ADebut) R.push_back(E);
    return R;
  }

  TJournauxEssaiPublies FJournaux;
  TRef<TVltControleurEtatApplication> FControleur;
  // Events in order of arrival, each as its name, a bar and its text.
  std::vector<String> FEvenements;
};

// Three files are laid in the folder beforehand: slot 1 to be overwritten, slot 7 to be purged as
// it lies above the frequency of 4, and another base's slot 2, which must survive.
TEST_F(SauvegardeArchivageServie, CreneauxTournantsEtParametresReecrits) {
  CreerBaseServie();
  const fs::path Dossier = FDossier.Chemin() / "sauv";
  Sauvegardes(4, 4, FDossier.Texte("sauv"));
  FDossier.Ecrire("sauv/servie01.sauv", "la plus ancienne");
  FDossier.Ecrire("sauv/servie07.sauv", "d'un temps de 24 par jour");
  FDossier.Ecrire("sauv/autre02.sauv", "une autre base");
  EXPECT_EQ(Servie().TacheSauvegarde().NombreSauvegardes(), 4) << "the counter from the last slot";
  EXPECT_TRUE(Servie().TacheSauvegarde().GetActive());

  // The task's pass: 4 with counter 4 goes to slot 1, over the oldest copy, after the purge.
  TRef<IErreur> Erreur;
  Servie().TacheSauvegarde().Executer(Erreur);
  AttendreCopie();
  // The purge runs on the controller's own agent, so the end of the copy does not mean that slot 7
  // is gone yet; without this wait the check below would be a race.
  FControleur->AgentPurge().Attendre();
  EXPECT_EQ(LireFichier(Dossier / "servie01.sauv"), LireFichier(FDossier.Chemin() / "servie.vlt"));
  EXPECT_FALSE(fs::exists(Dossier / "servie07.sauv")) << "a slot above 4";
  EXPECT_TRUE(fs::exists(Dossier / "autre02.sauv"));
  EXPECT_EQ(Taches().GetParametresSauvegarde().CompteurDerniereSauvegarde, 1);
  // The exact comparison holds because the injected clock stands still between the backup and this
  // line.
  EXPECT_DOUBLE_EQ(Taches().GetParametresSauvegarde().DateDerniereSauvegarde, Now());
  EXPECT_EQ(Journal(u"Sauvegarde|Informations|Succès sauvegarde|"),
            std::vector<String>{u"Sauvegarde|Informations|Succès sauvegarde|" + FDossier.Texte("sauv/servie01.sauv") + u"|1"});
  // Rescheduled from the written parameters: the counter is the last slot.
  EXPECT_EQ(Servie().TacheSauvegarde().NombreSauvegardes(), 1);

  // A manual backup keeps the slot.
  Servie().Sauvegarde().Sauvegarder(Erreur);
  // The backup was asked of Sauvegarde() and not of the task, so it rewrites slot 1 and leaves the
  // counter at 1.
  EXPECT_FALSE(Erreur);
  AttendreCopie();
  EXPECT_FALSE(fs::exists(Dossier / "servie02.sauv"));
  EXPECT_EQ(Taches().GetParametresSauvegarde().CompteurDerniereSauvegarde, 1);
  // The next pass takes slot 2.
  Servie().TacheSauvegarde().Executer(Erreur);
  AttendreCopie();
  EXPECT_TRUE(fs::exists(Dossier / "servie02.sauv"));
  // The counter went 4, 1, 1, 2 over the three backups: the task's two passes move it, the manual
  // backup does not.
  EXPECT_EQ(Taches().GetParametresSauvegarde().CompteurDerniereSauvegarde, 2);
  // Each backup over an existing slot asked for the purge, with the base's name in the folder.
  EXPECT_EQ(FEvenements, std::vector<String>(2, u"ECA_PurgeRepertoireSauvegarde|" + FDossier.Texte("sauv/servie.vlt")));
}

// The progress of a copy told from the worker and shown on the loop: each step's title, to
// 1000 of 1000, then ended.
TEST_F(SauvegardeArchivageServie, LaProgressionSuitLesEtapesSurLaBoucle) {
  DefinirHorloge([] { return EncodeDateTime(2012, 3, 7, 10, 0, 0, 0); });
  CreerBaseServie();
  Sauvegardes(4, 0, FDossier.Texte("sauv"));
  const TDossiersArchivageBase Sources = DossiersArchivageBase(IdentificateurBaseDeRang(0));
  // Checked before the first element is taken, as indexing an empty list would be undefined.
  ASSERT_FALSE(Sources.DossiersPhotos.empty());
  // One photo is put in the base's photo folder so that the archive's photo step has something to
  // pack.
  fs::create_directories(detail::CheminSysteme(Sources.DossiersPhotos[0]));
  std::ofstream(detail::CheminSysteme(IncludeTrailingPathDelimiter(Sources.DossiersPhotos[0]) + u"7.jpg")) << "jpg";
  TypeParametresArchivageVeltrac A = Taches().GetParametresArchivage();
  // With letters and joined documents off, the archive has two steps, the base and the photos,
  // which are the two titles expected below.
  A.ArchivageActif = A.AvecPhoto = true;
  A.AvecLettreType = A.AvecDocJoint = false;
  A.RepertoireArchivage = FDossier.Texte("arch");
  Taches().SetParametresArchivage(A);

  TRef<TProgressionEssai> Sauvegarde(Construire<TProgressionEssai>());
  // The service receives a second reference to the same object, so the test can still read what
  // was recorded after the copy has ended.
  Servie().Travaux().SetProgression(TRef<IProgressionEtapes>(Sauvegarde.get()));
  TRef<IErreur> Erreur;
  Servie().Sauvegarde().Sauvegarder(Erreur);
  AttendreCopie();
  EXPECT_EQ(Sauvegarde->FTitres, std::vector<String>{u"Sauvegarde en cours"});
  EXPECT_EQ(Sauvegarde->FMaximum, 1000);
  // A 0 at the start, then a 1000 for the single step; the archive below has two steps and so ends
  // with two 1000s.
  EXPECT_EQ(Sauvegarde->FFins, (std::vector<Integer>{0, 1000}));
  EXPECT_EQ(Sauvegarde->FTerminee, 1);
  EXPECT_FALSE(Sauvegarde->FHorsFil) << "shown on the loop only";

  TRef<TProgressionEssai> Archive(Construire<TProgressionEssai>());
  // The new progress replaces the first for the next copy; the last check of the test makes sure
  // the first heard nothing of it.
  Servie().Travaux().SetProgression(TRef<IProgressionEtapes>(Archive.get()));
  // Asserted because a refused archive starts no work: the wait would return at once and the
  // checks would read an empty recording.
  ASSERT_TRUE(Servie().Archivage().ArchiverLaBaseCourante());
  AttendreCopie();
  EXPECT_EQ(Archive->FTitres, (std::vector<String>{u"Archivage en cours", u"Archivage photos en cours"}));
  EXPECT_EQ(Archive->FFins, (std::vector<Integer>{0, 1000, 1000}));
  EXPECT_EQ(Archive->FTerminee, 1);
  EXPECT_FALSE(Archive->FHorsFil);
  EXPECT_EQ(Sauvegarde->FTerminee, 1) << "the earlier progress told nothing more";
}

// The copy runs off the loop: held at the latch, the base takes a change, the loop goes on,
// and the backup holds the base as it was at its start; one at a time.
TEST_F(SauvegardeArchivageServie, UneCopieTenueLaisseLaBaseChangerEtGardeSonDebut) {
  CreerBaseServie();
  Sauvegardes(24, 0, FDossier.Texte("sauv"));
  const fs::path Verrou = FDossier.Chemin() / "verrou";
  // The variable names a file that serves as the latch: the copy creates it on reaching its
  // stopping point and waits there until the file is removed.
  VariableTemporaire PointArret("QV_POINT_ARRET_SAUVEGARDE", Verrou.string());
  // Read before the backup is asked for, as the bytes the finished slot has to hold.
  const std::string Debut = LireFichier(FDossier.Chemin() / "servie.vlt");
  TRef<IErreur> Erreur;
  Servie().Sauvegarde().Sauvegarder(Erreur);
  while (!fs::exists(Verrou)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The base's file grows while the copy is held (as a request's commands append to it); a
  // second backup is refused meanwhile.
  std::ofstream(FDossier.Chemin() / "servie.vlt", std::ios::binary | std::ios::app) << "commandes suivantes";
  // The appending stream was a temporary, closed at the end of its statement, so the added text is
  // already in the file when its size is read.
  EXPECT_GT(LireFichier(FDossier.Chemin() / "servie.vlt").size(), Debut.size());
  // The slot's final name appears once the copy is complete, so a held copy leaves no half-written
  // file under it.
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "sauv/servie01.sauv")) << "not yet renamed";
  TRef<IErreur> Seconde;
  Servie().Sauvegarde().Sauvegarder(Seconde);
  ASSERT_TRUE(Seconde);
  EXPECT_EQ(Seconde->GetMessage(), Texte(SSauvegardeDejaEnCours));
  // The archive shares the same work queue as the backup and is refused too, here by returning
  // false and not by an error object.
  EXPECT_FALSE(Servie().Archivage().ArchiverLaBaseCourante());
  // Removing the file releases the copy. This has to come before the wait, which would otherwise
  // run the loop without end.
  fs::remove(Verrou);
  AttendreCopie();
  // The slot equals the first reading, without the 19 bytes of "commandes suivantes" added while
  // the copy was held.
  EXPECT_EQ(LireFichier(FDossier.Chemin() / "sauv/servie01.sauv"), Debut);
}

// An ordinary file stands where the parent folder should be, so neither folder can be created,
// whatever rights the test runs with.
TEST_F(SauvegardeArchivageServie, DossiersInaccessibles) {
  CreerBaseServie();
  FDossier.Ecrire("fichier", "pas un dossier");
  const String Impossible = FDossier.Texte("fichier/sauv");
  Sauvegardes(4, 0, Impossible);
  TypeParametresArchivageVeltrac A = Taches().GetParametresArchivage();
  A.ArchivageActif = true;
  A.RepertoireArchivage = FDossier.Texte("fichier/arch");
  Taches().SetParametresArchivage(A);

  TRef<IResultat> Controle;
  // The state check finds the unusable folder before any copy has been tried, and answers with a
  // result type of its own for the backup and for the archive.
  Servie().TacheSauvegarde().ControlerEtat(Controle);
  ASSERT_TRUE(Controle);
  EXPECT_NE(dynamic_cast<TErrSauvegardeLectureSeule*>(Controle.get()), nullptr);
  // Emptied so that the next assertion cannot pass on the result left by the backup's check.
  Controle = {};
  Servie().TacheArchivage().ControlerEtat(Controle);
  ASSERT_TRUE(Controle);
  EXPECT_NE(dynamic_cast<TErrArchivageLectureSeule*>(Controle.get()), nullptr);

  TRef<IErreur> Erreur;
  Servie().Sauvegarde().Sauvegarder(Erreur);
  ASSERT_TRUE(Erreur);
  // Compared character for character, including the two spaces before "répertoire".
  const String Message = u"Impossible d'accéder ou de créer le  répertoire de sauvegarde '" + Impossible + u"'.";
  // The caller's error carries the method's name in front of the message, while the journal entry
  // holds the bare message twice.
  EXPECT_EQ(Erreur->GetMessage(), u"Erreur TSauvegardeBase.Sauvegarder : " + Message);
  EXPECT_TRUE(Servie().TacheSauvegarde().Erreur());
  EXPECT_EQ(Journal(u"Sauvegarde|"), std::vector<String>{u"Sauvegarde|Anomalie|" + Message + u"|" + Message + u"|1"});
  EXPECT_FALSE(Servie().Archivage().ArchiverLaBaseCourante());
  EXPECT_TRUE(Servie().TacheArchivage().Erreur());
  EXPECT_EQ(Journal(u"Archivage|Anomalie|Impossible de créer ou d'accéder au répertoire des archives").size(), 1u);
  // Both texts come from the fixture's clock: the failed backup gives the hour, the failed archive
  // the date.
  EXPECT_EQ(FEvenements, (std::vector<String>{u"ECA_EchecSauvegarde|12:00", u"ECA_EchecArchivage|14/12/2026"}));
  EXPECT_FALSE(Servie().Travaux().EnCours());
}

TEST_F(SauvegardeArchivageServie, DossierDuJourAvecSesZipsEtLesAnciensDetruits) {
  // Set before the base is created, so the whole test runs at 10:00 on 7 March 2012 and the day
  // folder is named "3-7-2012", month first.
  DefinirHorloge([] { return EncodeDateTime(2012, 3, 7, 10, 0, 0, 0); });
  CreerBaseServie();
  const TDossiersArchivageBase Sources = DossiersArchivageBase(IdentificateurBaseDeRang(0));
  ASSERT_FALSE(Sources.DossiersPhotos.empty());
  fs::create_directories(detail::CheminSysteme(Sources.DossiersPhotos[0]));
  std::ofstream(detail::CheminSysteme(IncludeTrailingPathDelimiter(Sources.DossiersPhotos[0]) + u"7.jpg")) << "jpg";
  fs::create_directories(detail::CheminSysteme(IncludeTrailingPathDelimiter(Sources.RacineCourriers) + u"Courrier"));
  std::ofstream(detail::CheminSysteme(IncludeTrailingPathDelimiter(Sources.RacineCourriers) + u"Courrier/Lettre.rtf")) << "rtf";
  const String DocJoints = IncludeTrailingPathDelimiter(Sources.RacineDocJoints) + Sources.SousDossierDocJoints;
  fs::create_directories(detail::CheminSysteme(DocJoints));
  std::ofstream(detail::CheminSysteme(DocJoints + u"/piece.pdf")) << "pdf";
  // Two earlier days of this base come first. The next two folders must outlive the cleaning: one
  // holds another base's archive, the other has a name that is not a date.
  for (const char* Jour : {"3-5-2012", "3-6-2012"}) FDossier.Ecrire(std::string("arch/") + Jour + "/servie.arch", "x");
  FDossier.Ecrire("arch/3-4-2012/autre.arch", "x");
  FDossier.Ecrire("arch/bilan-annuel/servie.arch", "x");

  TypeParametresArchivageVeltrac A = Taches().GetParametresArchivage();
  A.ArchivageActif = true;
  // Dates count in days, so 08:00 is 8/24 of a day.
  A.HeureArchivage = 8.0 / 24;
  A.NombreArchives = 2;
  A.RepertoireArchivage = FDossier.Texte("arch");
  // Two hours before the clock's 10:00, so the archive is already due.
  A.DateProchainArchivage = EncodeDateTime(2012, 3, 7, 8, 0, 0, 0);
  A.AvecPhoto = A.AvecLettreType = A.AvecDocJoint = true;
  Taches().SetParametresArchivage(A);
  // Due: archived now, the next date tomorrow at 08:00.
  TRef<IErreur> Erreur;
  Servie().Archivage().Sauvegarder(Erreur);
  AttendreCopie();
  const fs::path Jour = FDossier.Chemin() / "arch" / "3-7-2012";
  EXPECT_EQ(LireFichier(Jour / "servie.arch"), LireFichier(FDossier.Chemin() / "servie.vlt"));
  // For each zip, one expected entry is looked for by the end of its name, so a folder in front of
  // it inside the zip does not matter.
  for (const auto& [Zip, Entree] : {std::pair{"PHOTO.zip", "7.jpg"}, {"Courrier.zip", "Courrier/Lettre.rtf"},
                                     {"DocJoint.zip", "piece.pdf"}}) {
    TArchiveZipLue Lue;
    EXPECT_NO_THROW(Lue.Ouvrir(Utf8VersString((Jour / Zip).string()))) << Zip;
    const auto& E = Lue.Entrees();
    const String Fin = Utf8VersString(Entree);
    // The length is tested first: for a shorter name the subtraction would wrap round and compare
    // would throw.
    EXPECT_TRUE(std::any_of(E.begin(), E.end(), [&Fin](const TEntreeZipLue& AE) {
      return AE.Nom.size() >= Fin.size() && AE.Nom.compare(AE.Nom.size() - Fin.size(), Fin.size(), Fin) == 0;
    }))
        << Zip;
  }
  // The date moves on by one day at the archiving hour, from 7 March 08:00 to 8 March 08:00.
  EXPECT_DOUBLE_EQ(Taches().GetParametresArchivage().DateProchainArchivage, EncodeDateTime(2012, 3, 8, 8, 0, 0, 0));
  EXPECT_EQ(Journal(u"Archivage|Informations|Succès archivage|").size(), 1u);
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "arch/3-5-2012")) << "beyond the two kept";
  // With two kept, today's folder and 6 March fill the count and 5 March goes; the other two are
  // not counted among this base's days.
  for (const char* Reste : {"3-6-2012", "3-4-2012", "bilan-annuel"}) EXPECT_TRUE(fs::exists(FDossier.Chemin() / "arch" / Reste)) << Reste;

  // Not due: nothing written, the date kept.
  fs::remove_all(Jour);
  Servie().Archivage().Sauvegarder(Erreur);
  // Checked without waiting, since a pass before the due date must start no work at all.
  EXPECT_FALSE(Servie().Travaux().EnCours());
  EXPECT_FALSE(fs::exists(Jour));
  // This call archives whatever the due date, and so makes today's folder again for the next
  // check.
  Servie().Archivage().ArchiverLaBaseCourante();
  AttendreCopie();
  // 0 kept: the change deletes every day folder of the base but the newest.
  A = Taches().GetParametresArchivage();
  A.NombreArchives = 0;
  Taches().SetParametresArchivage(A);
  // The deletion happens within the change of parameters itself, so the result is looked at with
  // no wait.
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "arch/3-6-2012"));
  EXPECT_TRUE(fs::exists(Jour / "servie.arch"));
  EXPECT_TRUE(fs::exists(FDossier.Chemin() / "arch/3-4-2012"));
}

// A served base read from the files of a base kept one file per table (below 11) and not
// written yet: every file it stands on is copied, each as it stood, into the slot under the
// backup's name with its own extension, and into the day folder.
TEST_F(SauvegardeArchivageServie, UneBaseDePlusieursFichiersCopieeEnEntier) {
  // The conversion services and the competences file must be in place before the base is opened,
  // because opening it converts the old files.
  PublierServicesConversionNet();
  FDossier.Ecrire("competences.xml", ReferentielCompetencesEssai());
  DefinirCheminReferentielCompetences(FDossier.Fichier("competences.xml"));
  // Runs at the end of the test even when an assertion leaves early, so these global settings do
  // not reach the tests that follow.
  TAuFinal Fin([] {
    DefinirCheminReferentielCompetences({});
    RetirerServicesConversionNet();
  });
  TParametresFixesEssai Parametres;
  Parametres.Version = {10, 0, 5, 0};
  Parametres.Proprietaire = 0;
  {
    // The block destroys the writer before the files are opened for reading. In the department's
    // name, ô is the single byte F4; the escape ends there because n is not a hexadecimal digit.
    TBaseAncienneEssai Ecriture;
    EcrireBaseAvant11(*Ecriture.Net, FNom, Parametres,
                      {{u".DEP", OctetsDepartementsAvant11({{11, "69", "Rh\xF4ne"}, {12, "2A", "Corse-du-Sud"}})}});
  }
  // Slot 0 reading this product's older files, with the services their conversion calls.
  TNetBase* Base = GetListeBases().GetNetBase(0);
  // Formatters and proxies are set before Ouvrir, which needs them to read and convert the older
  // files.
  Base->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassVelTrac>()));
  Base->SetListeProxies(std::make_unique<TProxiesServicesLocauxVlt>(Base, &XiServie()));
  TRef<IErreur> Erreur;
  Base->Ouvrir(FNom, {GOF_LectureEcritureExclusive}, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  ASSERT_TRUE(Base->EstChargee());
  // Converted at its opening and not written yet: it stands on its older files.
  ASSERT_NE(Base->FichiersObsoletes(), nullptr);
  // The main file is put first on purpose: index 0 is the one whose copy takes the backup's or
  // archive's extension, while the others keep their own.
  std::vector<fs::path> Fichiers = {detail::CheminSysteme(FNom)};
  for (const String& F : *Base->FichiersObsoletes()) Fichiers.push_back(detail::CheminSysteme(F));
  // Guards the loops below, which would pass with little proved if the list held only a few files.
  ASSERT_GT(Fichiers.size(), 100u);
  Sauvegardes(4, 0, FDossier.Texte("sauv"));
  TypeParametresArchivageVeltrac A = Taches().GetParametresArchivage();
  A.ArchivageActif = true;
  A.RepertoireArchivage = FDossier.Texte("arch");
  A.AvecPhoto = A.AvecLettreType = A.AvecDocJoint = false;
  Taches().SetParametresArchivage(A);

  Servie().Sauvegarde().Sauvegarder(Erreur);
  ASSERT_FALSE(Erreur);
  AttendreCopie();
  // Asked after the first wait, since an archive requested while the backup is still running would
  // be refused.
  ASSERT_TRUE(Servie().Archivage().ArchiverLaBaseCourante());
  AttendreCopie();
  // Each file as it stood when the copy was asked.
  const fs::path Jour = FDossier.Chemin() / "arch" / "12-14-2026";
  // For example, index 0 goes to "servie01.sauv" and "servie.arch", while the department file goes
  // to "servie01.DEP" and "servie.DEP".
  for (size_t I = 0; I < Fichiers.size(); ++I) {
    const std::string Extension = Fichiers[I].extension().string();
    const std::string Octets = LireFichier(Fichiers[I]);
    EXPECT_EQ(LireFichier(FDossier.Chemin() / "sauv" / ("servie01" + (I == 0 ? std::string(".sauv") : Extension))), Octets)
        << Fichiers[I];
    EXPECT_EQ(LireFichier(Jour / ("servie" + (I == 0 ? std::string(".arch") : Extension))), Octets) << Fichiers[I];
  }
  EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(FDossier.Chemin() / "sauv"), fs::directory_iterator())),
            Fichiers.size())
      << "nothing else beside them";

  // The special archive holds them all under their own names.
  const auto Repertoires = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{}, TStringDynArray{u".vlt"});
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireRepertoire::IID, TRef<IInterface>(Repertoires.get()));
  // Declared after Repertoires and so run before its reference is released, which takes the entry
  // out of the dictionary first.
  TAuFinal Retrait([] { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireRepertoire::IID); });
  Repertoires->AjouterRepertoire(u"ARCHIVESPECIALE", u"CATARCHIVESPECIALE", true, FDossier.Texte("speciales"));
  fs::create_directories(FDossier.Chemin() / "speciales");
  TAdminServeurGestionArchivageSauvegarde Admin;
  const String Zip = Admin.LancerArchivageSpecial();
  // The zip's path is returned before the zip is finished, so it is opened only after this wait.
  AttendreCopie();
  TArchiveZipLue Lue;
  Lue.Ouvrir(Zip);
  for (const fs::path& F : Fichiers) {
    const TEntreeZipLue* E = nullptr;
    for (const TEntreeZipLue& X : Lue.Entrees())
      if (X.Nom == Utf8VersString(F.filename().string())) E = &X;
    ASSERT_NE(E, nullptr) << F;
    // Compares the entry's uncompressed size with the file's length; the content itself is not
    // compared here.
    EXPECT_EQ(static_cast<size_t>(E->Taille), LireFichier(F).size()) << F;
  }
}

// The console's administration of the served base: a refused change journalled and answered
// false, the folders' fallback, special archives of one minute that never replace each other.
TEST_F(SauvegardeArchivageServie, AdministrationDeLaBaseServie) {
  TAdminServeurGestionArchivageSauvegarde Admin;
  EXPECT_THROW(Admin.GetInfos(), Exception) << "no base";
  CreerBaseServie();
  Sauvegardes(4, 0, FDossier.Texte("sauv"));
  // Called for its effect alone: it starts the service on the parameters just written.
  Servie();
  TInfosSauvegardeArchivage Infos = Admin.GetInfos();
  EXPECT_TRUE(Infos.Sauvegarde.Active);
  EXPECT_EQ(Infos.Sauvegarde.Frequence, 4u);
  EXPECT_TRUE(Admin.SetInfosSauvegarde({true, 6, FDossier.Texte("sauv6")}));
  EXPECT_EQ(Taches().GetParametresSauvegarde().FrequenceSauvegarde, 6);

  // The server's option forbids the change on a loaded base: false, journalled, unchanged.
  TParametresTachesAuto::DefinirChangementSauvegardeInterdit([] { return true; });
  // The prohibition is global to the class, so the answers are kept in variables and checked after
  // it has been lifted. Reading the settings in between is still allowed.
  const bool Accepte = Admin.SetInfosSauvegarde({true, 2, FDossier.Texte("ailleurs")});
  TInfosArchivage Archivage = Admin.GetInfos().Archivage;
  Archivage.NbArchives = 3;
  const bool ArchivageAccepte = Admin.SetInfosArchivage(Archivage);
  TParametresTachesAuto::DefinirChangementSauvegardeInterdit({});
  EXPECT_FALSE(Accepte);
  EXPECT_FALSE(ArchivageAccepte);
  EXPECT_EQ(Taches().GetParametresSauvegarde().FrequenceSauvegarde, 6);
  EXPECT_EQ(Journal(u"Sauvegarde|Anomalie|Changement des paramètres de sauvegarde refusé").size(), 1u);
  EXPECT_EQ(Journal(u"Archivage|Anomalie|Changement des paramètres de archivage refusé").size(), 1u);

  // The settings page's writes raise the refusal's message, journal nothing, change nothing.
  TParametresTachesAuto::DefinirChangementSauvegardeInterdit([] { return true; });
  // Stays empty if nothing is thrown, and the prefix check below then fails. Catching here also
  // lets the prohibition be lifted before anything is checked.
  std::string Refus;
  try {
    Admin.ModifierSauvegarde({true, 2, FDossier.Texte("ailleurs")});
  } catch (const Exception& E) {
    Refus = StringVersUtf8(E.Message());
  }
  TParametresTachesAuto::DefinirChangementSauvegardeInterdit({});
  EXPECT_EQ(Refus.rfind("Changement des paramètres de sauvegarde refusé : ", 0), 0u) << Refus;
  EXPECT_EQ(Taches().GetParametresSauvegarde().FrequenceSauvegarde, 6);
  // Still the one entry from the earlier refusal, which shows that this path journalled nothing.
  EXPECT_EQ(Journal(u"Sauvegarde|Anomalie|Changement des paramètres de sauvegarde refusé").size(), 1u);
  // The interval in hours; the next archive given with a change, kept when none is given.
  EXPECT_EQ(Admin.GetIntervalleSauvegarde(), 4u);
  Archivage = Admin.GetInfos().Archivage;
  Archivage.DateProchain = EncodeDateTime(2030, 5, 6, 21, 0, 0, 0);
  Admin.ModifierArchivage(Archivage);
  // A date of 0 stands for none given: the number of archives becomes 7 and the date written just
  // before stays.
  Archivage.DateProchain = 0;
  Archivage.NbArchives = 7;
  Admin.ModifierArchivage(Archivage);
  EXPECT_EQ(Taches().GetParametresArchivage().NombreArchives, 7u);
  EXPECT_DOUBLE_EQ(Admin.GetInfos().Archivage.DateProchain, EncodeDateTime(2030, 5, 6, 21, 0, 0, 0));
  // A reset of one kind leaves the other's settings.
  Admin.ReinitialiserArchivage(true);
  // The reset takes the number of archives from 7 to its default of 15 and leaves the backup's
  // frequency at 6.
  EXPECT_EQ(Taches().GetParametresArchivage().NombreArchives, 15u);
  EXPECT_EQ(Taches().GetParametresSauvegarde().FrequenceSauvegarde, 6);
  Admin.ReinitialiserSauvegarde();
  EXPECT_EQ(Taches().GetParametresSauvegarde().FrequenceSauvegarde, 24);
  EXPECT_EQ(Admin.GetRepertoireSauvegardeParDefaut(), Taches().GetParametresSauvegarde().RepertoireSauvegarde);

  // An unusable folder falls back to the base's own beside its file.
  FDossier.Ecrire("fichier", "x");
  // The unusable folder is accepted when set; it is the later verification that replaces it and
  // creates the one used instead.
  EXPECT_TRUE(Admin.SetInfosSauvegarde({true, 6, FDossier.Texte("fichier/sous")}));
  EXPECT_EQ(Admin.VerifierRepertoireSauvegarde(), IncludeTrailingPathDelimiter(FDossier.Texte()) + u"Sauvegardes_servie");
  EXPECT_TRUE(fs::is_directory(FDossier.Chemin() / "Sauvegardes_servie"));

  // Special archives: the folder must be registered and exist.
  const auto Repertoires = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{}, TStringDynArray{u".vlt"});
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireRepertoire::IID, TRef<IInterface>(Repertoires.get()));
  // The directory manager is registered but does not know the special archive's folder yet, which
  // is the first of the two refusals.
  EXPECT_THROW(Admin.LancerArchivageSpecial(), Exception);
  Repertoires->AjouterRepertoire(u"ARCHIVESPECIALE", u"CATARCHIVESPECIALE", true, FDossier.Texte("speciales"));
  EXPECT_THROW(Admin.LancerArchivageSpecial(), Exception) << "a folder that does not exist";
  fs::create_directories(FDossier.Chemin() / "speciales");
  const String Premiere = Admin.LancerArchivageSpecial();
  AttendreCopie();
  // The clock has not moved, so the second archive falls in the same minute and takes the suffix
  // "_1". The wait before it is needed because one copy runs at a time.
  const String Seconde = Admin.LancerArchivageSpecial();
  AttendreCopie();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireRepertoire::IID);
  EXPECT_EQ(Premiere, FDossier.Texte("speciales/2026_12_14_12_00.zip"));
  EXPECT_EQ(Seconde, FDossier.Texte("speciales/2026_12_14_12_00_1.zip"));
  TArchiveZipLue Lue;
  Lue.Ouvrir(Premiere);
  bool AvecBase = false;
  for (const TEntreeZipLue& E : Lue.Entrees()) AvecBase = AvecBase || E.Nom == u"servie.vlt";
  EXPECT_TRUE(AvecBase);
  EXPECT_TRUE(fs::exists(detail::CheminSysteme(Seconde)));
  // The folder holds just the two zips, so whatever was used to build them has been removed.
  EXPECT_EQ(std::distance(fs::directory_iterator(FDossier.Chemin() / "speciales"), fs::directory_iterator()), 2)
      << "no private copy left beside them";
}

}  // namespace
}  // namespace test
}  // namespace qv
