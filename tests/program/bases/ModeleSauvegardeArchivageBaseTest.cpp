/*
 * Checks how a backup and archive model, and then the server's own folders, are laid over the
 * automatic-task settings of a served base. Each test opens a base, writes known settings into its
 * TParametresTachesAuto, calls the function under test and reads the settings back. The values
 * written first differ from the model's, so a field that was replaced can be told from one that
 * was kept. The folder manager matters throughout: the model receives it at construction, while
 * AppliquerDossiersBaseServie takes it as an argument and accepts null.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AideBaseServie.h"
#include "admin/GestionnaireRepertoires.h"
#include "admin/ModeleSauvegardeArchivage.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVPath.h"
#include "admin/served/AdminPublication.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"

namespace qv {
namespace test {
namespace {

class ModeleSauvegardeArchivageBase : public BaseServieTest {
 protected:
  // The base's own settings before the model is applied.
  void ParametresPropres(TParametresTachesAuto& ATaches) {
    // Times of day are fractions of a day: 22.0 / 24 is 22:00, and the .5 of 46000.5 is noon.
    TypeParametresArchivageVeltrac A;
    A.ArchivageActif = true;
    A.HeureArchivage = 22.0 / 24;
    A.NombreArchives = 4;
    A.RepertoireArchivage = u"/srv/propres/archives";
    A.DateProchainArchivage = 46000.5;
    ATaches.SetParametresArchivage(A);
    TypeParametresSauvegarde S;
    S.SauvegardeActive = true;
    S.FrequenceSauvegarde = 2;
    S.RepertoireSauvegarde = u"/srv/propres/sauvegardes";
    // A non-zero counter, so that a reset by the model would be noticed.
    S.CompteurDerniereSauvegarde = 7;
    ATaches.SetParametresSauvegarde(S);
  }
};

// Runs the same call with no model, an inactive one and an active one. The first two must return
// false and leave both groups of settings equal to their earlier copies; only the third goes on to
// the field checks.
TEST_F(ModeleSauvegardeArchivageBase, SeulUnModeleActifDonneSesParametres) {
  CreerBaseServie();
  TParametresTachesAuto& Taches = *XiServie().Parametres<TParametresTachesAuto>();
  const auto Repertoires = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{}, TStringDynArray{u".vlt"});
  const auto Modele = Creer<TModeleSauvegardeArchivage>(nullptr, TRef<IGestionnaireRepertoire>(Repertoires.get()));
  // 480.0 / 1440 is 480 minutes out of a day's 1440, so 08:00 against the base's 22:00. The three
  // flags come back below as photo, standard letter and attached document; the middle one is false
  // so that a swap with a neighbour shows.
  Modele->SetModeleArchivage(u"/srv/modele/archives", 15, true, false, true, 480.0 / 1440);
  Modele->SetModeleSauvegarde(12, u"/srv/modele/sauvegardes", 0.25);
  // The base's file name without folder or extension, expected further down inside the archive
  // folder's name.
  const String Nom = ChangeFileExt(ExtractFileName(FNom), u"");

  struct Cas {
    const char* Nom;
    IModeleSauvegardeArchivage* Modele;
    bool Actif;
    bool Applique;
  };
  // The last two rows share one model and differ only by the active flag, which shows that the
  // flag decides and not the mere presence of a model.
  const Cas Tous[] = {
      {"no model", nullptr, false, false},
      {"inactive model", Modele.get(), false, false},
      {"active model", Modele.get(), true, true},
  };
  for (const Cas& C : Tous) {
    // Put back on each pass, so that every case starts from the base's own values.
    ParametresPropres(Taches);
    // Copies, not references: they must keep the old values while the call changes Taches.
    const TypeParametresArchivageVeltrac ArchivageAvant = Taches.GetParametresArchivage();
    const TypeParametresSauvegarde SauvegardeAvant = Taches.GetParametresSauvegarde();
    Modele->SetModeleActif(C.Actif);
    EXPECT_EQ(AppliquerModeleSauvegardeArchivage(C.Modele, Taches), C.Applique) << C.Nom;
    if (!C.Applique) {
      EXPECT_EQ(Taches.GetParametresArchivage(), ArchivageAvant) << C.Nom;
      EXPECT_EQ(Taches.GetParametresSauvegarde(), SauvegardeAvant) << C.Nom;
      continue;
    }
    const TypeParametresArchivageVeltrac& A = Taches.GetParametresArchivage();
    // Compared in whole minutes because 480.0 / 1440 is one third, which a double cannot hold
    // exactly.
    EXPECT_EQ(MinutesDepuisMinuit(A.HeureArchivage), 480);
    EXPECT_EQ(A.NombreArchives, 15u);
    EXPECT_TRUE(A.AvecPhoto);
    EXPECT_FALSE(A.AvecLettreType);
    EXPECT_TRUE(A.AvecDocJoint);
    EXPECT_TRUE(A.ArchivageActif) << "the base's own switch stays";
    EXPECT_EQ(A.DateProchainArchivage, ArchivageAvant.DateProchainArchivage);
    // The model's folder is not stored as given: it becomes the base's default folder under that
    // root, and the next check finds "Archives_" and the base's name in it.
    EXPECT_EQ(A.RepertoireArchivage, Taches.DossierArchivesParDefaut(u"/srv/modele/archives"));
    EXPECT_NE(A.RepertoireArchivage.find(u"Archives_" + Nom), String::npos);
    const TypeParametresSauvegarde& S = Taches.GetParametresSauvegarde();
    EXPECT_EQ(S.FrequenceSauvegarde, 12);
    EXPECT_EQ(S.CompteurDerniereSauvegarde, 7) << "the slot counter stays";
    EXPECT_EQ(S.RepertoireSauvegarde, Taches.DossierSauvegardesParDefaut(u"/srv/modele/sauvegardes"));
  }
}

// Here the model has no folder manager. It still applies and returns true, and the frequency goes
// from 2 to 3, but "/ignore" is not taken and both folders stay the base's own.
TEST_F(ModeleSauvegardeArchivageBase, UnModeleSansDossierLaisseCeuxDeLaBase) {
  CreerBaseServie();
  TParametresTachesAuto& Taches = *XiServie().Parametres<TParametresTachesAuto>();
  ParametresPropres(Taches);
  const auto Modele = Creer<TModeleSauvegardeArchivage>(nullptr, nullptr);
  Modele->SetModeleActif(true);
  Modele->SetModeleSauvegarde(3, u"/ignore", 0);
  EXPECT_TRUE(AppliquerModeleSauvegardeArchivage(Modele.get(), Taches));
  EXPECT_EQ(Taches.GetParametresSauvegarde().FrequenceSauvegarde, 3);
  EXPECT_EQ(Taches.GetParametresSauvegarde().RepertoireSauvegarde, u"/srv/propres/sauvegardes");
  EXPECT_EQ(Taches.GetParametresArchivage().RepertoireArchivage, u"/srv/propres/archives");
}

// The server's "IMPORTKRT" folder becomes the timetable import's reading folder; the archive and
// backup folders of the settings are made when missing, an impossible one left as it is.
TEST_F(ModeleSauvegardeArchivageBase, LesDossiersDuServeurPourLaBaseEnService) {
  CreerBaseServie();
  TParametresTachesAuto& Taches = *XiServie().Parametres<TParametresTachesAuto>();
  const auto Repertoires = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{}, TStringDynArray{u".vlt"});
  TypeParametresLectureAutoKrT Import = Taches.GetParametresLectureAutoKrT();
  Import.RepertoireDeLecture = u"/srv/ancien/import";
  Taches.SetParametresLectureAutoKrT(Import);
  // An ordinary file, used below as the parent of the backup folder: no directory can be created
  // beneath a file, so that path stays impossible whatever rights the test runs with.
  const String Fichier = FDossier.Fichier("un-fichier");
  { std::ofstream(StringVersUtf8(Fichier)) << "x"; }
  TypeParametresArchivageVeltrac A = Taches.GetParametresArchivage();
  // Two levels deep, so the parent "archives" has to be made as well.
  A.RepertoireArchivage = FDossier.Fichier("archives/Archives_servie");
  Taches.SetParametresArchivage(A);
  TypeParametresSauvegarde S = Taches.GetParametresSauvegarde();
  S.RepertoireSauvegarde = Fichier + u"/sauvegardes";
  Taches.SetParametresSauvegarde(S);

  // No such folder on the server: the reading folder stays.
  AppliquerDossiersBaseServie(Repertoires.get(), Taches);
  EXPECT_EQ(Taches.GetParametresLectureAutoKrT().RepertoireDeLecture, u"/srv/ancien/import");
  EXPECT_TRUE(TDirectory::Exists(A.RepertoireArchivage));
  EXPECT_FALSE(TDirectory::Exists(S.RepertoireSauvegarde));

  Repertoires->AjouterRepertoire(u"IMPORTKRT", u"CATIMPORT", true, FDossier.Fichier("import"));
  AppliquerDossiersBaseServie(Repertoires.get(), Taches);
  EXPECT_EQ(Taches.GetParametresLectureAutoKrT().RepertoireDeLecture, FDossier.Fichier("import"));
  // Only the folder of the import settings is replaced; the activation frequency keeps its value.
  EXPECT_EQ(Taches.GetParametresLectureAutoKrT().FrequenceDActivation, Import.FrequenceDActivation);
  // A null manager is accepted and leaves the reading folder set by the previous call.
  AppliquerDossiersBaseServie(nullptr, Taches);
  EXPECT_EQ(Taches.GetParametresLectureAutoKrT().RepertoireDeLecture, FDossier.Fichier("import"));
}

}  // namespace
}  // namespace test
}  // namespace qv
