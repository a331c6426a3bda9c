/*
 * Checks the backup and archive model against a settings file, and the function that lists a
 * base's backups and archives from disk. A shared helper wires a store, a folder manager and the
 * model together, then builds a second set over the same file to prove what was really saved.
 * Settings live in the model, while the destination folders go through the folder manager. The
 * remaining tests cover hand-written sections, an inactive model, a model without a store, and
 * file names and dates in real folders.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "admin/GestionnaireRepertoires.h"
#include "admin/ModeleSauvegardeArchivage.h"
#include "admin/VltServiceAdminServeurArchivageSauvegarde.h"
#include "app/PersistanceParametresApplicatif.h"
#include "core/base/DateHeure.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

using test::DossierTemporaire;

// Holds one set of store, folder manager and model, with the store shared by the other two. It
// keeps only the file's path, so the temporary folder given to the constructor must outlive it.
struct TEssaiModele {
  explicit TEssaiModele(const DossierTemporaire& D) : Fichier(D.Fichier("reglages.xcfg")) {
    Store = Creer<TPersistanceParametresApplicatif>(true, Fichier);
    // No zipped extension is needed here: the manager serves only to keep the destination folders.
    Repertoires = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{}, TStringDynArray{u".vlt"});
    Repertoires->SetPersistance(TRef<IPersistanceParametresApplicatif>(Store.get()));
    Modele = Creer<TModeleSauvegardeArchivage>(TRef<IPersistanceParametresApplicatif>(Store.get()),
                                               TRef<IGestionnaireRepertoire>(Repertoires.get()));
  }
  // A second model over what the first saved.
  TRef<TModeleSauvegardeArchivage> Relu() const {
    // Nothing is taken from the first set but the file path. The order matters: the store reads
    // the file, then the folder manager reads the store, then the model does.
    const auto S = Creer<TPersistanceParametresApplicatif>(true, Fichier);
    S->Charger();
    const auto R = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{}, TStringDynArray{u".vlt"});
    R->SetPersistance(TRef<IPersistanceParametresApplicatif>(S.get()));
    R->Charger();
    auto M = Creer<TModeleSauvegardeArchivage>(TRef<IPersistanceParametresApplicatif>(S.get()),
                                               TRef<IGestionnaireRepertoire>(R.get()));
    M->Charger();
    return M;
  }
  String Fichier;
  TRef<TPersistanceParametresApplicatif> Store;
  TRef<TGestionnaireRepertoire> Repertoires;
  TRef<TModeleSauvegardeArchivage> Modele;
};

TEST(ModeleSauvegardeArchivage, MinutesEcritesTronqueesEtRelues) {
  struct Cas {
    TDateTime Heure;
    const char* Ecrit;
  };
  // Times are fractions of a day and are saved as whole minutes. 480/1440 is a third, which has no
  // exact binary form, yet it must be written as 480 and not 479. 41000 + 23:59 keeps only its
  // time part, 23 * 60 + 59 = 1439.
  const Cas Table[] = {
      {480.0 / 1440.0, "<HEURE>480</HEURE>"},                       // a third of a day
      {EncodeTime(8, 0, 59, 999), "<HEURE>480</HEURE>"},            // seconds dropped
      {41000.0 + EncodeTime(23, 59, 0, 0), "<HEURE>1439</HEURE>"},  // the day dropped
      {0, "<HEURE>0</HEURE>"},
  };
  // Each case has a folder of its own, so the text found cannot come from an earlier case.
  for (const Cas& C : Table) {
    DossierTemporaire D;
    TEssaiModele E(D);
    // Only the middle flag is false, so mixing up AvecLettreType with either neighbour would show
    // in the checks below.
    E.Modele->SetModeleArchivage(u"/srv/archives", 15, true, false, true, C.Heure);
    EXPECT_NE(D.Lire("reglages.xcfg").find(C.Ecrit), std::string::npos) << C.Ecrit;
    const auto R = E.Relu();
    // Compared in minutes, because the seconds and the day were dropped on writing.
    EXPECT_EQ(MinutesDepuisMinuit(R->Archivage().HeureArchivage), MinutesDepuisMinuit(C.Heure)) << C.Ecrit;
    EXPECT_EQ(R->Archivage().NombreArchives, 15u);
    EXPECT_TRUE(R->Archivage().AvecDocJoint);
    EXPECT_FALSE(R->Archivage().AvecLettreType);
    EXPECT_TRUE(R->Archivage().AvecPhoto);
  }
}

TEST(ModeleSauvegardeArchivage, SectionEcriteDansLOrdreEtRelue) {
  DossierTemporaire D;
  TEssaiModele E(D);
  // The point is 1:30 on some day; only the 90 minutes are expected in the file.
  E.Modele->SetModeleSauvegarde(6, u"/srv/sauvegardes", 41000.0 + 90.0 / 1440.0);
  E.Modele->SetModeleActif(true);
  const std::string Texte = D.Lire("reglages.xcfg");
  const std::string Attendu =
      "<CONFIGSAUVEGARDEARCHIVAGE><MODELEACTIF>true</MODELEACTIF><SAUVEGARDE><FREQUENCE>6</FREQUENCE>"
      "<POINTINITIAL>90</POINTINITIAL></SAUVEGARDE><ARCHIVAGE><HEURE>0</HEURE><NOMBREARCHIVAGES>0</NOMBREARCHIVAGES>"
      "<AVECPHOTO>false</AVECPHOTO><AVECLETTRETYPE>false</AVECLETTRETYPE><AVECDOCJOINT>false</AVECDOCJOINT></ARCHIVAGE>"
      "</CONFIGSAUVEGARDEARCHIVAGE>";
  // Blanks are removed so that indentation does not count; the order of the elements and their
  // values still do. The archiving part was not set, yet it is expected with its zeros and false
  // values.
  std::string SansBlancs;
  for (const char C : Texte)
    if (C != '\n' && C != '\r' && C != ' ' && C != '\t') SansBlancs += C;
  EXPECT_NE(SansBlancs.find(Attendu), std::string::npos) << Texte;

  const auto R = E.Relu();
  EXPECT_TRUE(R->GetModeleActif());
  // These start at -1, which the model is not expected to give, so the checks prove that both were
  // filled in.
  Integer Frequence = -1;
  TDateTime Point = -1;
  String Dossier;
  R->GetModeleSauvegarde(Frequence, Point, Dossier);
  EXPECT_EQ(Frequence, 6);
  EXPECT_EQ(MinutesDepuisMinuit(Point), 90);
  EXPECT_EQ(Dossier, u"/srv/sauvegardes") << "the folder comes from the folder manager";
  EXPECT_EQ(E.Repertoires->GetCodeCategorie(u"CATSAUVEGARDE"), u"|SAUVEGARDE|");
}

TEST(ModeleSauvegardeArchivage, LectureTolerante) {
  struct Cas {
    const char* Section;
    bool Actif;
    Integer Frequence;
    Integer Heure;
    bool AvecPhoto;
  };
  // Booleans are read in any case, and "oui" is false. A frequency that is not a number or is
  // negative becomes 0, and so does 99999, which is past the last minute of a day, 1439. The last
  // row is a valid one: 150 is 2:30.
  const Cas Table[] = {
      {"<MODELEACTIF>TRUE</MODELEACTIF><ARCHIVAGE><AVECPHOTO>True</AVECPHOTO></ARCHIVAGE>", true, 0, 0, true},
      {"<MODELEACTIF>oui</MODELEACTIF><SAUVEGARDE><FREQUENCE>x</FREQUENCE></SAUVEGARDE>", false, 0, 0, false},
      {"<SAUVEGARDE><FREQUENCE>-3</FREQUENCE></SAUVEGARDE><ARCHIVAGE><HEURE>99999</HEURE></ARCHIVAGE>", false, 0, 0,
       false},
      {"<MODELEACTIF>true</MODELEACTIF><SAUVEGARDE><FREQUENCE>4</FREQUENCE></SAUVEGARDE>"
       "<ARCHIVAGE><HEURE>150</HEURE></ARCHIVAGE>",
       true, 4, 150, false},
  };
  for (const Cas& C : Table) {
    DossierTemporaire D;
    D.Ecrire("reglages.xcfg", std::string("<?xml version=\"1.0\"?><ROOT><CONFIGSAUVEGARDEARCHIVAGE>") + C.Section +
                                  "</CONFIGSAUVEGARDEARCHIVAGE></ROOT>");
    const auto S = Creer<TPersistanceParametresApplicatif>(true, D.Fichier("reglages.xcfg"));
    S->Charger();
    // The model accepts a null folder manager; reading these settings does not need one.
    const auto M = Creer<TModeleSauvegardeArchivage>(TRef<IPersistanceParametresApplicatif>(S.get()), nullptr);
    M->Charger();
    EXPECT_EQ(M->GetModeleActif(), C.Actif) << C.Section;
    EXPECT_EQ(M->NombreSauvegardesParJour(), C.Frequence) << C.Section;
    EXPECT_EQ(MinutesDepuisMinuit(M->Archivage().HeureArchivage), C.Heure) << C.Section;
    EXPECT_EQ(M->Archivage().AvecPhoto, C.AvecPhoto) << C.Section;
  }
}

TEST(ModeleSauvegardeArchivage, InactifLaisseLesParametres) {
  DossierTemporaire D;
  TEssaiModele E(D);
  E.Modele->SetModeleArchivage(u"/srv/archives", 3, true, true, true, 0.5);
  E.Modele->SetModeleSauvegarde(12, u"/srv/sauvegardes", 0.25);
  // These values differ from the ones saved above, so a later check can tell whether the model
  // wrote into them.
  TypeModeleArchivageBase A{0.75, 9, false, false, false};
  Integer Frequence = 24;
  TDateTime Point = 0.1;
  String Dossier = u"avant";
  // While the model is inactive the caller's settings are left as they were, but the folder is
  // emptied: "avant" must not survive.
  E.Modele->GetModeleArchivage(A, Dossier);
  EXPECT_EQ(A.NombreArchives, 9u);
  EXPECT_EQ(A.HeureArchivage, 0.75);
  EXPECT_EQ(Dossier, u"");
  Dossier = u"avant";
  E.Modele->GetModeleSauvegarde(Frequence, Point, Dossier);
  EXPECT_EQ(Frequence, 24);
  EXPECT_EQ(Point, 0.1);
  EXPECT_EQ(Dossier, u"");

  // Switching the model on is enough to bring back what was set while it was inactive; those
  // settings were kept, only not given out.
  E.Modele->SetModeleActif(true);
  E.Modele->GetModeleArchivage(A, Dossier);
  EXPECT_EQ(A.NombreArchives, 3u);
  // 0.5 and 0.75 are exact in binary, so plain equality is enough here.
  EXPECT_EQ(A.HeureArchivage, 0.5);
  EXPECT_TRUE(A.AvecPhoto && A.AvecLettreType && A.AvecDocJoint);
  EXPECT_EQ(Dossier, u"/srv/archives");
}

TEST(ModeleSauvegardeArchivage, SansStoreRienNEstEcrit) {
  // With no store the settings stay in memory: the frequency comes back below, while the folder
  // given has nowhere to be kept.
  const auto M = Creer<TModeleSauvegardeArchivage>(nullptr, nullptr);
  M->Charger();
  M->SetModeleActif(true);
  M->SetModeleSauvegarde(2, u"/srv/x", 0.5);
  String Dossier = u"avant";
  Integer Frequence = 0;
  TDateTime Point = 0;
  M->GetModeleSauvegarde(Frequence, Point, Dossier);
  EXPECT_EQ(Frequence, 2);
  EXPECT_EQ(Dossier, u"") << "no folder manager: no folder";
}

// last_write_time takes a file_clock time, so the date goes first to a system clock instant and
// then to the file clock.
void DaterFichier(const std::filesystem::path& AChemin, TDateTime ADate) {
  std::filesystem::last_write_time(AChemin, std::chrono::file_clock::from_sys(DateTimeVersInstant(ADate)));
}

TEST(ListeArchivesEtSauvegardes, SauvegardesDeLaBasePuisArchives) {
  DossierTemporaire D;
  for (const char* F : {"sauv/College01.sauv", "sauv/College24.sauv", "sauv/College.sauv", "sauv/College1.sauv",
                        "sauv/Lycee01.sauv", "sauv/College01.sauv.tmp", "sauv/College0A.sauv",
                        "arch/3-7-2012/College.arch", "arch/4-7-2012/Lycee.arch", "arch/-/autre.txt"})
    D.Ecrire(F, "x");
  std::filesystem::create_directories(D.Chemin() / "sauv" / "College02.sauv");  // a folder, not a backup
  const TDateTime Juillet = EncodeDateTime(2012, 7, 3, 8, 0, 0, 0);
  // College24 is put on 4 July 2012, and College01 keeps the time of its writing, so the date
  // found in Liste[1] identifies the file.
  DaterFichier(D.Chemin() / "sauv/College24.sauv", Juillet + 1);
  DaterFichier(D.Chemin() / "arch/3-7-2012/College.arch", Juillet);

  // Only the base's name counts, the .vlt itself does not exist. A backup needs "College", two
  // digits and .sauv, which leaves 01 and 24; the archive is the one named College.arch in its
  // dated folder.
  const auto Liste = ListerArchivesEtSauvegardes(u"/srv/bases/College.vlt", D.Texte("sauv"), D.Texte("arch"));
  ASSERT_EQ(Liste.size(), 3u);
  EXPECT_EQ(Liste[0].Genre, TypeGenreArchiveSauvegarde::GAS_Sauvegarde);
  EXPECT_EQ(Liste[1].Genre, TypeGenreArchiveSauvegarde::GAS_Sauvegarde);
  EXPECT_DOUBLE_EQ(Liste[1].Date, Juillet + 1);
  EXPECT_EQ(Liste[2].Genre, TypeGenreArchiveSauvegarde::GAS_Archive);
  EXPECT_DOUBLE_EQ(Liste[2].Date, Juillet);
  EXPECT_EQ(Liste[2].NbNotes, 0u);

  // A missing folder and an empty path give an empty list, not an error.
  EXPECT_TRUE(ListerArchivesEtSauvegardes(u"/srv/bases/College.vlt", D.Texte("absent"), u"").empty());
}

}  // namespace
}  // namespace qv
