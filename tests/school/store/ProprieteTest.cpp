// The property block's dates and identity card, and the automatic tasks' backup settings when
// the server locks them.
#include <cstring>

#include "AideParametresBaseDor.h"
#include "core/base/DateHeure.h"
#include "school/store/CarteIdentiteDor.h"
#include "school/tables/ParametresDor_Propriete.h"
#include "school/tables/ParametresDor_TachesAuto.h"

namespace qv {
namespace test {
namespace {

class Propriete : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FAncienneHorloge = DefinirHorloge([this] { return FMaintenant; });
  }
  void TearDown() override {
    DefinirHorloge(FAncienneHorloge);
    TParametresTachesAuto::DefinirChangementSauvegardeInterdit(nullptr);
  }
  THorloge FAncienneHorloge;
  TDateTime FMaintenant = EncodeDate(2026, 11, 3) + 0.25;
};

// The DateTime at that offset of a block.
TDateTime DateA(const TBytes& AOctets, size_t APosition) {
  TDateTime Date = 0;
  std::memcpy(&Date, AOctets.data() + APosition, sizeof(Date));
  return Date;
}

TEST_F(Propriete, UneSecondeEcritureStockeCommeDateAnterieureLaDateDeLaPremiere) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  Base.Ecrire(u"PROP");
  const TDateTime Premiere = FMaintenant;
  FMaintenant += 1;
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
  Carte.LireDepuisXml(Base.P<TParametresPropriete>().GetCarteIdentite());
  EXPECT_EQ(Carte.FDateEcriture, 0);
}

TEST_F(Propriete, LaCarteSEcritEnDORVAN20EtSeLitDansSesTroisVersions) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  Base.Ecrire(u"PROP");
  const String Xml = Base.P<TParametresPropriete>().GetCarteIdentite();
  EXPECT_NE(Xml.find(u"<VERSION>DORVAN20</VERSION>"), String::npos) << StringVersUtf8(Xml);
  EXPECT_NE(Xml.find(u"<DATEECRITURE>2026-11-03 06:00:00</DATEECRITURE>"), String::npos) << StringVersUtf8(Xml);
  TCarteIdentiteDor Relue;
  Relue.LireDepuisXml(Xml);
  EXPECT_EQ(Relue.FDateEcriture, FMaintenant);

  TCarteIdentiteDor Krt;
  Krt.LireDepuisXml(u"<CARTEIDENTITEKRT><NBSERVICEPREISIONNELS>4</NBSERVICEPREISIONNELS><NBABSENCES>3</NBABSENCES>"
                    u"<DATEECRITURE>2015-02-03 10:11:12</DATEECRITURE><NOMBASEORIGINAL>edt</NOMBASEORIGINAL>"
                    u"</CARTEIDENTITEKRT>");
  EXPECT_EQ(Krt.FNombres[15], 4);
  EXPECT_EQ(Krt.FNombres[13], 3) << "the resource absences";
  EXPECT_EQ(Krt.FDateEcriture, EncodeDate(2015, 2, 3) + EncodeTime(10, 11, 12, 0));
  EXPECT_EQ(Krt.FNomBaseOriginal, u"edt");

  TCarteIdentiteDor Vt12;
  Vt12.LireDepuisXml(u"<CARTEIDENTITE><NBABSENCES>5</NBABSENCES><NBPROF>6</NBPROF>"
                     u"<NBSERVICEPREISIONNELS>4</NBSERVICEPREISIONNELS><DATECONSTRUCTION>pas une date</DATECONSTRUCTION>"
                     u"</CARTEIDENTITE>");
  EXPECT_EQ(Vt12.FNombres[17], 5) << "the students' absences";
  EXPECT_EQ(Vt12.FNombres[1], 6);
  EXPECT_EQ(Vt12.FNombres[15], 0) << "only the timetabling product's cards have that element";
  EXPECT_EQ(Vt12.FDateConstruction, 0);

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
  ASSERT_EQ(T.GetParametresSauvegarde().FrequenceSauvegarde, 12);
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
  FMaintenant += 2;
  const TBytes Reecrits = Relue.EcrireParametres();
  // From the second block on, the same bytes.
  const TBytes Grille = TOctetsBloc().Nom(u"GRL").Octets();
  const auto Suite = [&](const TBytes& AOctets) {
    return TBytes(std::search(AOctets.begin(), AOctets.end(), Grille.begin(), Grille.end()), AOctets.end());
  };
  EXPECT_EQ(Suite(Reecrits), Suite(Ecrits));
  EXPECT_NE(Reecrits, Ecrits) << "the property block's dates differ";
}

}  // namespace
}  // namespace test
}  // namespace qv
