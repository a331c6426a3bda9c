// The automatic-task parameters on a single-file base: one command per changed record (the
// "CS" selector first, each generation date under its own key), replayed to the same values;
// the backup settings refused by the server's option on a loaded base; the default archive
// date from the clock; the installed product's folders from the registry; the identifiers
// export's checks.
#include "AideCasParametres.h"
#include "core/base/DateHeure.h"
#include "core/systeme/ObjRegistre.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {
namespace test {
namespace {

using P = TParametresTachesAuto;

// Fixture for the tests that need a database file or a temporary folder. It keeps one database
// holder under block "PTA" and puts the process-wide hooks back after each test.
class ParametresTachesAutoStockes : public StoreTest {
 protected:
  // Both hooks outlive a test, since they are set through functions rather than on the fixture's
  // object. The clock lambdas capture test locals by reference, so one left installed would read
  // dead variables in the next test.
  void TearDown() override {
    P::DefinirChangementSauvegardeInterdit({});
    DefinirHorloge({});
  }
  // The factory lets the helper build another empty object of the same type, which is how a second
  // instance can replay the commands without sharing memory with the first.
  TParametresStockes<P> Base{u"PTA", [] { return CreerPossede<P>(); }};
};

TEST_F(ParametresTachesAutoStockes, ChaqueSetteurUneCommandeRejoueeAuxMemesValeurs) {
  Base.Creer(FDossier.Fichier("pta.vlt"));
  // Each record below starts as a copy of the current values and changes only a few fields. The
  // expected key lists rely on this: switching Activer and the period gives "AC" and "PE", and the
  // untouched fields give no key.
  TypeParametresExportAutoVT Export = Base.Objet().GetParametresExportVT(true);
  Export.Activer = true;
  Export.PeriodeExport = TypeDuree::Creer(0.5);
  TypeParametresSauvegarde SauvegardeKRT = Base.Objet().GetParametresSauvegardeKRT(false);
  SauvegardeKRT.RepertoireSauvegarde = u"/srv/krt";
  TypeArchivageAutomatiqueKRT ArchivageKRT = Base.Objet().GetParametresArchivageKRT(true);
  ArchivageKRT.OptionsArchivage = {oaAChaqueOuverture};
  ArchivageKRT.NombreMax = 4;
  TypeParametresArchivageVeltrac Archivage = Base.Objet().GetParametresArchivage();
  Archivage.AvecPhoto = true;
  TypeParametresSauvegarde Sauvegarde = Base.Objet().GetParametresSauvegarde();
  Sauvegarde.FrequenceSauvegarde = 6;
  TypeParametresExportSocleEnt Socle = Base.Objet().GetParametresExportSocleEnt(false);
  Socle.SocleEntPartenaire = TSEP_KOSMOS;
  Socle.HeureExport = 600;
  TypeParametresLectureAutoKrT Lecture = Base.Objet().GetParametresLectureAutoKrT();
  // Slots 1 and 5 are set so that the keys carry the slot number, "DAT1" and "DAT5". The fractions
  // are parts of a day: .5 is noon and .25 is 06:00.
  Lecture.DateGenerationKrT[1] = 40000.5;
  Lecture.DateGenerationKrT[5] = 40001.25;
  Lecture.FrequenceDActivation = FA_NHeure;
  TypeInfoExportCasIdProduit Info{true, DEIP_Kosmos, u"CODE", u"", false};

  // Each row gives the operation number, the setter and the keys its command must hold. The names
  // are listed in alphabetical order, so "AC" stands before "CS". "CS" appears exactly where the
  // setter takes a leading boolean, and records which of the two variants is meant.
  auto Relue = VerifierCasParametres<P>(
      Base, u"PTA",
      {{0, [&](P& T) { T.SetParametresExportVT(true, Export); }, {u"AC", u"CS", u"PE"}},
       {1, [&](P& T) { T.SetParametresSauvegardeKRT(false, SauvegardeKRT); }, {u"CS", u"RE"}},
       {3, [&](P& T) { T.SetCompteurSauvegardeKRT(false, 12); }, {u"CD", u"CS"}},
       {4, [&](P& T) { T.SetParametresArchivageKRT(true, ArchivageKRT); }, {u"CS", u"MX", u"OA"}},
       {5, [&](P& T) { T.SetParametresArchivage(Archivage); }, {u"AP"}},
       {6, [&](P& T) { T.SetParametresSauvegarde(Sauvegarde); }, {u"SF"}},
       {7, [&](P& T) { T.SetParametresExportSocleEnt(false, Socle); }, {u"CS", u"HE", u"PN"}},
       {8, [&](P& T) { T.SetParametresLectureAutoKrT(Lecture); }, {u"DAT1", u"DAT5", u"FQA"}},
       {9, [&](P& T) { T.SetInfoExportCasIdProduit(Info); }, {u"IDPCR", u"IDPD", u"IDPR"}}});
  const P& R = Relue->Objet();
  EXPECT_EQ(R.GetParametresExportVT(true), Export);
  // Only the true variant was set, so the false one must still match the source object. A replay
  // that ignored "CS" would show up here.
  EXPECT_EQ(R.GetParametresExportVT(false), Base.Objet().GetParametresExportVT(false));
  // Operation 3 wrote the counter on its own, after operation 1 had stored the record. Both land
  // in the same false variant, so the expected record needs the 12 added before the comparison.
  SauvegardeKRT.CompteurDerniereSauvegarde = 12;
  EXPECT_EQ(R.GetParametresSauvegardeKRT(false), SauvegardeKRT);
  EXPECT_EQ(R.GetParametresArchivageKRT(true), ArchivageKRT);
  EXPECT_EQ(R.GetParametresArchivage(), Archivage);
  EXPECT_EQ(R.GetParametresSauvegarde(), Sauvegarde);
  EXPECT_EQ(R.GetParametresExportSocleEnt(false), Socle);
  EXPECT_EQ(R.GetParametresLectureAutoKrT(), Lecture) << "two dates restored, the six others unchanged";
  EXPECT_EQ(R.GetInfoExportCasIdProduit(), Info);
}

TEST_F(ParametresTachesAutoStockes, SauvegardeServeurSurBaseChargeeNeChangeRien) {
  Base.Creer(FDossier.Fichier("pta.vlt"));
  // The hook is installed once the base exists, so creation runs without it. Answering true means
  // that changes to the backup settings are forbidden.
  P::DefinirChangementSauvegardeInterdit([] { return true; });
  // Taken before the setters run, so that the last check can compare the whole file byte for byte.
  const TBytes Cree = Base.Octets();
  const TypeParametresArchivageVeltrac Avant = Base.Objet().GetParametresArchivage();
  TypeParametresArchivageVeltrac Archivage = Avant;
  Archivage.NombreArchives = 3;
  TypeParametresSauvegarde Sauvegarde = Base.Objet().GetParametresSauvegarde();
  Sauvegarde.SauvegardeActive = false;
  Base.Changer([&](P& T) {
    T.SetParametresArchivage(Archivage);
    T.SetParametresSauvegarde(Sauvegarde);
  });
  // The refusal is silent: the setters return normally, the old values stay, and no command
  // reaches the file.
  EXPECT_EQ(Base.Objet().GetParametresArchivage(), Avant);
  EXPECT_TRUE(Base.Objet().GetParametresSauvegarde().SauvegardeActive);
  EXPECT_EQ(Base.Octets(), Cree);
}

TEST_F(ParametresTachesAutoStockes, LesReglagesAuChargementSuiventSeulementSansBaseChargee) {
  // This object is bound to no database, so its at-loading copies are expected to follow each
  // setter.
  P T;
  T.InitialiserValeurs();
  TypeParametresSauvegarde Sauvegarde = T.GetParametresSauvegarde();
  Sauvegarde.FrequenceSauvegarde = 2;
  T.SetParametresSauvegarde(Sauvegarde);
  EXPECT_EQ(T.GetSauvegardeAuChargement(), Sauvegarde);
  EXPECT_EQ(T.GetArchivageAuChargement(), T.GetParametresArchivage());
  T.InitialiserValeurs();
  EXPECT_EQ(T.GetSauvegardeAuChargement(), T.GetParametresSauvegarde()) << "back to the defaults";

  // On a loaded base they keep the settings read at loading.
  Base.Creer(FDossier.Fichier("pta.vlt"));
  const TypeParametresSauvegarde AuChargement = Base.Objet().GetSauvegardeAuChargement();
  // Sauvegarde still holds the frequency of 2 from the unbound object. Here the current settings
  // take it, while the copy made at loading must keep its former value.
  Base.Changer([&](P& B) { B.SetParametresSauvegarde(Sauvegarde); });
  EXPECT_EQ(Base.Objet().GetParametresSauvegarde(), Sauvegarde);
  EXPECT_EQ(Base.Objet().GetSauvegardeAuChargement(), AuChargement);
}

// The first automatic archive is set for 08:00. With the argument true, a time already past moves
// to the next day: at 09:00 on 10 March the result is 11 March 08:00, and at 07:00 it is 10 March
// 08:00.
TEST_F(ParametresTachesAutoStockes, ArchivageParDefautDemainQuandHuitHeuresPassees) {
  const TDateTime Jour = EncodeDate(2026, 3, 10);
  struct TCas {
    Word Heure;
    TDateTime Attendue;
  };
  for (const TCas& C : {TCas{9, Jour + 1 + EncodeTime(8, 0, 0, 0)}, TCas{7, Jour + EncodeTime(8, 0, 0, 0)}}) {
    // The lambda reads C by reference, so it is valid for this iteration only; the next pass or
    // the call after the loop replaces it.
    DefinirHorloge([&] { return Jour + EncodeTime(C.Heure, 0, 0, 0); });
    P T;
    T.InitialiserArchivageParDefaut(true);
    const TypeParametresArchivageVeltrac& A = T.GetParametresArchivage();
    EXPECT_DOUBLE_EQ(A.DateProchainArchivage, C.Attendue) << "at " << C.Heure << ":00";
    EXPECT_TRUE(A.ArchivageActif);
    EXPECT_EQ(A.NombreArchives, 15u);
  }
  // With the argument false the date is not pushed forward: at 09:00 it stays at 08:00 the same
  // day, although that hour has gone by.
  DefinirHorloge([&] { return Jour + EncodeTime(9, 0, 0, 0); });
  P T;
  T.InitialiserArchivageParDefaut(false);
  EXPECT_DOUBLE_EQ(T.GetParametresArchivage().DateProchainArchivage, Jour + EncodeTime(8, 0, 0, 0));
}

TEST_F(ParametresTachesAutoStockes, DossiersParDefautDepuisLeFichierDeLaBase) {
  // The file name matters: its stem "lycee", without the extension, becomes the suffix of the
  // archive and backup folders.
  Base.Creer(FDossier.Fichier("lycee.vlt"));
  const P& T = Base.Objet();
  const String Dossier = FDossier.Texte();
  EXPECT_EQ(T.DossierDeCategorie(u"CATARCHIVAGE"), Dossier + u"/");
  EXPECT_EQ(T.DossierArchivesParDefaut(u"/srv"), u"/srv/Archives_lycee");
  EXPECT_EQ(T.DossierSauvegardesParDefaut(u"/srv"), u"/srv/Sauvegardes_lycee");
  TypeParametresLectureAutoKrT Lecture;
  T.InitialiserLectureAutoKrT(Lecture);
  EXPECT_EQ(Lecture.RepertoireDeLecture, Dossier + u"/");
  EXPECT_EQ(Lecture.IntervalleDImport, 2u);
}

TEST_F(ParametresTachesAutoStockes, DossiersKRTInstallesDepuisLeRegistre) {
  // The registry lives in the test's own folder and is passed by pointer, so the lookups depend
  // only on what is written here.
  TRegistre Registre(FDossier.Texte("registre"));
  const TypeVersion Version = CreerVersion({21, 0, 0, 15});
  EXPECT_EQ(P::DossierSauvegardesKRTInstalle(Version, true, &Registre), u"") << "no value";
  EXPECT_EQ(P::DossierArchivesKRTInstalle(Version, true, nullptr), u"") << "no registry";
  // The key path uses just the first two numbers of the version, 21.0 out of 21.0.0.15. The stored
  // value already ends with a slash, and the folder name is appended to it.
  Registre.EcrireUserClef(u"Software\\Quorvale\\KRT Serveur\\21.0\\Session", u"Chemin executable", u"/opt/krt/");
  EXPECT_EQ(P::DossierSauvegardesKRTInstalle(Version, true, &Registre), u"/opt/krt/SAUVEGARDES");
  EXPECT_EQ(P::DossierArchivesKRTInstalle(Version, true, &Registre), u"/opt/krt/ARCHIVES");
  EXPECT_EQ(P::DossierArchivesKRTInstalle(Version, false, &Registre), u"") << "the standalone product's key";
  // An empty version finds nothing, even though the server key exists by now.
  EXPECT_EQ(P::DossierArchivesKRTInstalle(TypeVersion{}, true, &Registre), u"");
}

TEST(ParametresTachesAuto, RejeuHorsBornesLeveEtNeStockeRienEnsemblesGardentLeursBits) {
  P T;
  T.InitialiserValeurs();
  P Avant;
  Avant.InitialiserValeurs();
  struct TCas {
    Integer Operation;
    const char16_t* Cle;
  };
  // Each key receives 200, which is outside its accepted range, under the operation that reads it.
  for (const TCas& C : {TCas{8, u"FQA"}, TCas{8, u"IMP"}, TCas{9, u"IDPD"}, TCas{7, u"PN"}}) {
    TDictionnaireParametres D;
    // Acceptable entries go with the bad one. For operation 9, "IDPCR" is valid by itself, yet it
    // must not be kept when "IDPD" is refused.
    D.Ajouter(u"CS", P::CreerParametreBooleen(false, u"CS"));
    D.Ajouter(u"GAEV", P::CreerParametreBooleen(true, u"GAEV"));
    D.Ajouter(u"IDPCR", P::CreerParametreString(u"X", u"IDPCR"));
    D.Ajouter(u"AC", P::CreerParametreBooleen(true, u"AC"));
    D.Ajouter(C.Cle, P::CreerParametreCardinal(200, C.Cle));
    EXPECT_THROW(T.Rejouer(C.Operation, D), ERangeError) << StringVersUtf8(C.Cle);
  }
  // Avant never replayed anything, so equality with it proves that a failed replay leaves no
  // partial change.
  EXPECT_EQ(T.GetParametresLectureAutoKrT(), Avant.GetParametresLectureAutoKrT());
  EXPECT_EQ(T.GetInfoExportCasIdProduit(), Avant.GetInfoExportCasIdProduit());
  EXPECT_EQ(T.GetParametresExportSocleEnt(false), Avant.GetParametresExportSocleEnt(false));
  TypeParametresExportSocleEnt Socle = T.GetParametresExportSocleEnt(true);
  Socle.Activer = true;
  Socle.SocleEntPartenaire = static_cast<TypeSocleEntPartenaire>(9);
  EXPECT_THROW(T.SetParametresExportSocleEnt(true, Socle), ERangeError) << "a setter checks as well";
  EXPECT_EQ(T.GetParametresExportSocleEnt(true), Avant.GetParametresExportSocleEnt(true));

  TDictionnaireParametres Ensembles;
  Ensembles.Ajouter(u"CS", P::CreerParametreBooleen(true, u"CS"));
  // 0xF9 sets bits 0 and 3 to 7. The set must give back the same number, with no bit dropped or
  // added.
  Ensembles.Ajouter(u"OA", P::CreerParametreCardinal(0xF9, u"OA"));
  T.Rejouer(4, Ensembles);
  EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(T.GetParametresArchivageKRT(true).OptionsArchivage), 0xF9u);
  TDictionnaireParametres Alertes;
  // 0xE001 sets bits 0, 13, 14 and 15, so the alert set has to carry a full 16 bits.
  Alertes.Ajouter(u"ALT", P::CreerParametreCardinal(0xE001, u"ALT"));
  T.Rejouer(8, Alertes);
  EXPECT_EQ(TMethodesEnsembleMessagesDAlerteImportAutoKrt::EnsembleEnCardinal(T.GetParametresLectureAutoKrT().MessagesDAlerte),
            0xE001u);
  EXPECT_TRUE(T.GetParametresLectureAutoKrT().MessagesDAlerte.Contient(MessageIA_PremierJourSemaine));
}

TEST(TypeTachesAuto, VerificationExportIdProduitDansLOrdre) {
  struct TCas {
    TypeInfoExportCasIdProduit Info;
    const char16_t* Etablissement;
    const TResourceString* Message;
  };
  // The rows follow the order of the checks, and the first one that fails picks the message. A
  // disabled export passes with nothing filled in; after that come recipient, establishment, code
  // and, when the last flag is true, the address.
  const TCas Cas[] = {
      {{false, DEIP_Aucun, u"", u"", true}, u"", nullptr},
      {{true, DEIP_Aucun, u"", u"", true}, u"", &SExportIdProduitSansDestinataire},
      {{true, DEIP_Kosmos, u"", u"", false}, u"", &SExportIdProduitSansEtablissement},
      {{true, DEIP_Kosmos, u"", u"", false}, u"0123456A", &SExportIdProduitSansCode},
      {{true, DEIP_Kosmos, u"C", u"", true}, u"0123456A", &SExportIdProduitSansUrl},
      {{true, DEIP_Kosmos, u"C", u"", false}, u"0123456A", nullptr},
      {{true, DEIP_Kosmos, u"C", u"https://x", true}, u"0123456A", nullptr},
  };
  for (const TCas& C : Cas) {
    // Starting from "?" shows that the check clears the message when all is well, instead of
    // leaving it untouched.
    String Message = u"?";
    VerifierInfoExportCasIdProduit(C.Info, C.Etablissement, Message);
    EXPECT_EQ(Message, C.Message ? Texte(*C.Message) : String());
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
