// The property block's dates and identity card, and the automatic tasks' backup settings when
// the server locks them.
#include <cstring>

#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "core/base/DateHeure.h"
#include "school/stored/people/CarteIdentiteDor.h"
#include "school/stored/people/NetParametresPropriete.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {
namespace test {
namespace {

// Checks the property block and the automatic tasks' settings by writing blocks with Ecrire or
// feeding hand-built bytes to Lire, then looking at the base's parameter objects. The tests run on
// a fixed clock: the hook reads FMaintenant, so a test moves time by assigning to that member and
// can compare dates exactly. The clock and the backup lock are set outside any one base, so
// TearDown puts both back before the next test. The older forms are fed to bases loaded at the
// matching product and version, since these decide how the same block is read.
class Propriete : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The hook reads FMaintenant at each call, so later changes to it take effect at once. It
    // captures this and must not outlive the fixture, which is why the previous clock is kept for
    // TearDown.
    FAncienneHorloge = DefinirHorloge([this] { return FMaintenant; });
  }
  void TearDown() override {
    DefinirHorloge(FAncienneHorloge);
    // The lock is static and the test that sets it never clears it; left in place, it would also
    // govern the writings of later tests.
    TParametresTachesAuto::DefinirChangementSauvegardeInterdit(nullptr);
  }
  THorloge FAncienneHorloge;
  // A quarter of a day is 06:00:00, the time the identity card's text is expected to show.
  TDateTime FMaintenant = EncodeDate(2026, 11, 3) + 0.25;
};

// The DateTime at that offset of a block.
TDateTime DateA(const TBytes& AOctets, size_t APosition) {
  // Copied byte by byte because a block's fields are packed: the offset used below is 70, which is
  // not a multiple of 8. The caller must make sure a whole date fits after the offset.
  TDateTime Date = 0;
  std::memcpy(&Date, AOctets.data() + APosition, sizeof(Date));
  return Date;
}

TEST_F(Propriete, UneSecondeEcritureStockeCommeDateAnterieureLaDateDeLaPremiere) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  // Only the date this writing leaves in the base matters here, so its bytes are dropped.
  Base.Ecrire(u"PROP");
  const TDateTime Premiere = FMaintenant;
  FMaintenant += 1;
  // Writing stores the date held so far and then takes the clock's as the new one. One day later,
  // the bytes therefore hold the first date at offset 70, while the base already answers with the
  // second.
  const TBytes Seconde = Base.Ecrire(u"PROP");
  // The previous writing follows the name (8), the reserved dates (16), two Canaries and the
  // reserved record (38), a Canary.
  EXPECT_EQ(DateA(Seconde, 8 + 16 + 4 + 38 + 4), Premiere);
  EXPECT_EQ(Base.P<TParametresPropriete>().GetDateDerniereModification(), FMaintenant);
  // Written into a stream (state bit 13): the date of writing is 0, and so is the card's.
  Base.Net().AjouterEtat(EB_EcritureFlux);
  Base.Ecrire(u"PROP");
  EXPECT_EQ(Base.P<TParametresPropriete>().GetDateDerniereModification(), 0);
  TCarteIdentiteDor Carte;
  // The card is made anew by the writing, so it is parsed again from the base's text to see the
  // date it has just received.
  Carte.LireDepuisXml(Base.P<TParametresPropriete>().GetCarteIdentite());
  EXPECT_EQ(Carte.FDateEcriture, 0);
}

TEST_F(Propriete, LaCarteSEcritEnDORVAN20EtSeLitDansSesTroisVersions) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  Base.Ecrire(u"PROP");
  // Taken after Ecrire, because the writing is what fills the card.
  const String Xml = Base.P<TParametresPropriete>().GetCarteIdentite();
  EXPECT_NE(Xml.find(u"<VERSION>DORVAN20</VERSION>"), String::npos) << StringVersUtf8(Xml);
  EXPECT_NE(Xml.find(u"<DATEECRITURE>2026-11-03 06:00:00</DATEECRITURE>"), String::npos) << StringVersUtf8(Xml);
  TCarteIdentiteDor Relue;
  Relue.LireDepuisXml(Xml);
  // The text keeps whole seconds. The equality is exact because the clock stands at 06:00:00
  // sharp; a fraction of a second would be lost on the way.
  EXPECT_EQ(Relue.FDateEcriture, FMaintenant);

  // The root element decides where a count goes: under CARTEIDENTITEKRT, NBABSENCES lands at index
  // 13, while under CARTEIDENTITE the same element lands at 17.
  TCarteIdentiteDor Krt;
  Krt.LireDepuisXml(u"<CARTEIDENTITEKRT><NBSERVICEPREISIONNELS>4</NBSERVICEPREISIONNELS><NBABSENCES>3</NBABSENCES>"
                    u"<DATEECRITURE>2015-02-03 10:11:12</DATEECRITURE><NOMBASEORIGINAL>edt</NOMBASEORIGINAL>"
                    u"</CARTEIDENTITEKRT>");
  EXPECT_EQ(Krt.FNombres[15], 4);
  EXPECT_EQ(Krt.FNombres[13], 3) << "the resource absences";
  EXPECT_EQ(Krt.FDateEcriture, EncodeDate(2015, 2, 3) + EncodeTime(10, 11, 12, 0));
  EXPECT_EQ(Krt.FNomBaseOriginal, u"edt");

  // This card has no VERSION element. Its NBSERVICEPREISIONNELS of 4 is ignored, so index 15 stays
  // 0, and a date that can't be parsed gives 0 without stopping the reading of the other elements.
  TCarteIdentiteDor Vt12;
  Vt12.LireDepuisXml(u"<CARTEIDENTITE><NBABSENCES>5</NBABSENCES><NBPROF>6</NBPROF>"
                     u"<NBSERVICEPREISIONNELS>4</NBSERVICEPREISIONNELS><DATECONSTRUCTION>pas une date</DATECONSTRUCTION>"
                     u"</CARTEIDENTITE>");
  EXPECT_EQ(Vt12.FNombres[17], 5) << "the students' absences";
  EXPECT_EQ(Vt12.FNombres[1], 6);
  EXPECT_EQ(Vt12.FNombres[15], 0) << "only the timetabling product's cards have that element";
  EXPECT_EQ(Vt12.FDateConstruction, 0);

  // An unknown root and a text that isn't XML are both accepted without an exception and leave the
  // counts at 0.
  TCarteIdentiteDor Illisible;
  Illisible.LireDepuisXml(u"<AUTRE/>");
  Illisible.LireDepuisXml(u"pas du XML");
  EXPECT_EQ(Illisible.FNombres[0], 0);
}

TEST_F(Propriete, AvecLaSauvegardeVerrouilleeLesReglagesLusAuChargementSontEcrits) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  auto& T = Base.P<TParametresTachesAuto>();
  TypeParametresSauvegarde Lue = T.GetParametresSauvegarde();
  Lue.FrequenceSauvegarde = 48;
  Lue.RepertoireSauvegarde = u"  /sauvegardes\t";
  // Read back as a loaded base would: folder trimmed, backup switched on.
  Lue.SauvegardeActive = false;
  T.SetParametresSauvegarde(Lue);
  // The block goes out and comes back into the same base, so the values checked next come from the
  // reading and not from the setter.
  Base.Lire(u"PTA", Base.Ecrire(u"PTA"));
  EXPECT_TRUE(T.GetParametresSauvegarde().SauvegardeActive);
  EXPECT_EQ(T.GetParametresSauvegarde().RepertoireSauvegarde, u"/sauvegardes");
  const TypeParametresSauvegarde AuChargement = T.GetParametresSauvegarde();

  // Once the base is loaded, a change is kept in memory; with the settings locked, the file
  // gets the settings read at loading.
  Base.Net().AjouterEtat(EB_Chargee);
  TypeParametresSauvegarde Changee = AuChargement;
  Changee.FrequenceSauvegarde = 12;
  T.SetParametresSauvegarde(Changee);
  // Shows that the setter did take 12. The 48 found at the end can then only come from the
  // writing, not from a refused change.
  ASSERT_EQ(T.GetParametresSauvegarde().FrequenceSauvegarde, 12);
  // Set after the change, so that what is tested is the lock's effect on writing: memory holds 12,
  // the settings from loading hold 48, and the file gets 48.
  TParametresTachesAuto::DefinirChangementSauvegardeInterdit([] { return true; });
  TBaseParametresDor Relue(1);
  Relue.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  Relue.Lire(u"PTA", Base.Ecrire(u"PTA"));
  EXPECT_EQ(Relue.P<TParametresTachesAuto>().GetParametresSauvegarde().FrequenceSauvegarde, 48);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(Propriete, UneSectionRelueEtReecriteNeDiffereQueParLaPropriete) {
  TBaseParametresDor Source;
  Source.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  Source.P<TParametresPropriete>().SetNomBase(u"Collège");
  const TBytes Ecrits = Source.EcrireParametres();
  TBaseParametresDor Relue(1);
  Relue.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  Relue.LireParametres(Ecrits);
  EXPECT_EQ(Relue.P<TParametresPropriete>().GetNomBase(), u"Collège");
  // Moves the clock by two days so that the second writing bears other dates than the first.
  FMaintenant += 2;
  const TBytes Reecrits = Relue.EcrireParametres();
  // From the second block on, the same bytes.
  const TBytes Grille = TOctetsBloc().Nom(u"GRL").Octets();
  // Gives the bytes from the first occurrence of the block name GRL to the end, which leaves out
  // the property block and its dates.
  const auto Suite = [&](const TBytes& AOctets) {
    return TBytes(std::search(AOctets.begin(), AOctets.end(), Grille.begin(), Grille.end()), AOctets.end());
  };
  EXPECT_EQ(Suite(Reecrits), Suite(Ecrits));
  EXPECT_NE(Reecrits, Ecrits) << "the property block's dates differ";
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(Propriete, LaFormeDeCeProduitAvant20DonneSesArchivageEtSauvegardeAuxTachesAutomatiques) {
  for (const std::vector<Byte>& Version : {std::vector<Byte>{11, 5}, std::vector<Byte>{12}, std::vector<Byte>{19, 9}}) {
    SCOPED_TRACE(StringVersUtf8(VersionEnChaine(CreerVersion(Version), u".")));
    TOctetsBloc O;
    O.Nom(u"PROP").C(4242).C(7);
    // The older reserved record: one more flag from 12.
    O.Canari().B(true).B(false).B(true).C(1).C(2).C(3).C(4).C(5).B(false).B(true).B(false).B(true);
    // Version 11.5 goes without this flag, while 12 and 19.9 have it. One byte too many or too few
    // would shift the fields that follow.
    if (Version[0] >= 12) O.B(true);
    O.Canari().Canari();
    // The archiving settings, then the backup settings on the next line. Both start with a false
    // flag and hold a folder with blanks around it, to show that reading switches them on and
    // trims the folders.
    O.B(false).D(8 / 24.0).C(12).Chaine(u" /archives\n").D(46000).B(true).B(false).B(true).Canari();
    O.B(false).I(48).Chaine(u"\t/sauvegardes").I(2).D(45999).Canari();
    O.Chaine(u"Collège").D(45000.5).D(44000.25).Chaine(u"<CARTEIDENTITE/>").I(4).Chaine(u"nfs").C(9);
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, Version);
    Base.Lire(u"PROP", O.Octets());
    const auto& P = Base.P<TParametresPropriete>();
    EXPECT_EQ(P.GetIdentificateurBase(), 4242u);
    EXPECT_EQ(P.GetIdentProprietaire(), 7u);
    EXPECT_EQ(P.GetNomBase(), u"Collège");
    EXPECT_EQ(P.GetDateDerniereModification(), 45000.5);
    EXPECT_EQ(P.GetDateDerniereMAJSMS(), 44000.25);
    EXPECT_EQ(P.GetCarteIdentite(), u"<CARTEIDENTITE/>");
    // The cast to a reference throws if the base chose another class for the block, so it also
    // checks the block's type.
    const auto& Bloc = dynamic_cast<const TNetParametresPropriete&>(Base.Bloc(u"PROP"));
    EXPECT_EQ(Bloc.GetTypeLecteur(), 4);
    EXPECT_EQ(Bloc.GetSystemeFichiers(), u"nfs");
    // Trimmed and switched on, as the automatic tasks block of later bases gives them.
    const auto& T = Base.P<TParametresTachesAuto>();
    EXPECT_TRUE(T.GetParametresArchivage().ArchivageActif);
    EXPECT_EQ(T.GetParametresArchivage().RepertoireArchivage, u"/archives");
    EXPECT_EQ(T.GetParametresArchivage().NombreArchives, 12u);
    EXPECT_TRUE(T.GetParametresSauvegarde().SauvegardeActive);
    EXPECT_EQ(T.GetParametresSauvegarde().RepertoireSauvegarde, u"/sauvegardes");
    EXPECT_EQ(T.GetParametresSauvegarde().FrequenceSauvegarde, 48);
  }
}

TEST_F(Propriete, LaFormeDuProduitDEmploiDuTempsAvant20NAQuADe1602SaCarteEtSonOrigine) {
  const String Carte = u"<CARTEIDENTITEKRT><NBSERVICEPREISIONNELS>4</NBSERVICEPREISIONNELS></CARTEIDENTITEKRT>";
  for (const bool Avec : {false, true}) {
    SCOPED_TRACE(Avec ? "16.0.2" : "16.0.1");
    TOctetsBloc O;
    O.Nom(u"PROP").B(true).D(41000).D(41001).Brut(TBytes(28, 0x11)).Brut(TBytes(28, 0x22)).Canari();
    // Two rounds of nine flags, two numbers and five flags. Round 0 sets flag 0 and the number 10,
    // round 1 sets flag 1 and the number 11, so swapped or shifted rounds would show in the checks
    // below.
    for (Integer Mode = 0; Mode < 2; ++Mode) {
      for (Integer I = 0; I < 9; ++I) O.B(I == Mode);
      O.C(10 + static_cast<Cardinal>(Mode)).C(20);
      for (Integer I = 0; I < 5; ++I) O.B(I == 4);
    }
    O.Canari();
    O.B(false).C(1).C(2).C(3).C(4).C(5);
    for (Integer I = 0; I < 8; ++I) O.B(true);
    O.Chaine(u"racine.html").Canari().D(0.75).D(45001).Canari().B(true).I64(0x30);
    // The 16.0.1 block ends before this part; 16.0.2 adds the card and the client-server origin,
    // each closed by a Canary.
    if (Avec) {
      O.Chaine(Carte).Canari();
      O.B(true).Chaine(u"client 3").B(false).Chaine(u"0750001A").I(2025).Chaine(u"0750002B").I(2026).Canari();
    }
    TBaseParametresDor Base;
    Base.Charger(PQV_KRT, Avec ? std::vector<Byte>{16, 0, 2} : std::vector<Byte>{16, 0, 1});
    // An origin is put in first, so that the 16.0.1 case can tell a cleared origin from one that
    // was simply never set.
    TypeInfosOrigineClientServeur Ancienne;
    Ancienne.FNumeroClient = u"ancien";
    Base.P<TParametresPropriete>().SetInfosOrigineClientServeur(Ancienne);
    Base.Lire(u"PROP", O.Octets());

    const auto& P = Base.P<TParametresPropriete>();
    EXPECT_EQ(P.GetDateDerniereModification(), 45001);
    const auto& M = Base.P<TParametresMonoposte>();
    EXPECT_TRUE(M.GetDrapeauMonoposte());
    // Passwords are numbered from 1 and functions from 0: mode 2 is the second 28-byte area,
    // filled with 0x22, and index 27 is its last byte, while functions mode 1 is the second round
    // above.
    EXPECT_EQ(M.GetMotDePasseMode(2).FValeurCryptee[27], 0x22);
    EXPECT_EQ(M.GetFonctionnalitesMode(1).PremierCardinal, 11u);
    EXPECT_TRUE(M.GetFonctionnalitesMode(1).Drapeaux[1]);
    EXPECT_TRUE(M.GetFonctionnalitesMode(1).DrapeauxSuite[4]);
    EXPECT_EQ(Base.P<TParametresConfiguration>().GetFichierRacineHTML(), u"racine.html");
    EXPECT_TRUE(Base.P<TParametresConfiguration>().GetVerrouillageSemaines().ClotureAutomatique);
    EXPECT_EQ(Base.P<TParametresDEP>().GetSeuilDEP(), 0.75);
    const TypeInfosOrigineClientServeur& Origine = P.GetInfosOrigineClientServeur();
    if (!Avec) {
      // No card, and no origin: the one held is cleared.
      EXPECT_EQ(P.GetCarteIdentite(), u"");
      EXPECT_EQ(Origine.FNumeroClient, u"");
      EXPECT_TRUE(Origine.FInfosEtablissementSconet.empty());
      continue;
    }
    EXPECT_EQ(P.GetCarteIdentite(), Carte);
    TCarteIdentiteDor Lue;
    Lue.LireDepuisXml(P.GetCarteIdentite());
    EXPECT_EQ(Lue.FNombres[15], 4) << "read as a card of the timetabling product";
    EXPECT_TRUE(Origine.FOrigineClientServeur);
    EXPECT_EQ(Origine.FNumeroClient, u"client 3");
    // Stops the test here if the count is wrong, since the lines below index the second element.
    ASSERT_EQ(Origine.FInfosEtablissementSconet.size(), 2u);
    EXPECT_EQ(Origine.FInfosEtablissementSconet[1].FNumeroRNESconet, u"0750002B");
    EXPECT_EQ(Origine.FInfosEtablissementSconet[1].FAnneeScolaireSconet, 2026);
    // This form stores only a number and a year for an establishment, so the ident stays 0.
    EXPECT_EQ(Origine.FInfosEtablissementSconet[1].FIdentEtab, 0u);
  }
}

TEST_F(Propriete, UneOrigineSansEtablissementSEcritAvecLEntier0) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  TypeInfosOrigineClientServeur Origine;
  Origine.FOrigineClientServeur = true;
  Origine.FNumeroClient = u"C1";
  Base.P<TParametresPropriete>().SetInfosOrigineClientServeur(Origine);
  const TBytes Ecrits = Base.Ecrire(u"PROP");
  // The Canaries at both ends pin the sequence: with no establishment, the flag and the text are
  // followed by false and the integer 0, then directly by the closing Canary. It is searched for,
  // so the length of what comes before doesn't matter.
  const TBytes Attendu = TOctetsBloc().Canari().B(true).Chaine(u"C1").B(false).I(0).Canari().Octets();
  EXPECT_NE(std::search(Ecrits.begin(), Ecrits.end(), Attendu.begin(), Attendu.end()), Ecrits.end());
}

}  // namespace
}  // namespace test
}  // namespace qv
