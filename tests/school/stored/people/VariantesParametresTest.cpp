// The older layouts of single blocks, built from the current bytes or by hand: what each
// version lacks keeps its value, what it has goes to the right owner.
#include <cstring>
#include <vector>

#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_Identite.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/parameters/Type_Support.h"

namespace qv {
namespace test {
namespace {

// Checks how a base of a given product and version reads parameter blocks in their older layouts.
// A block's bytes are either written by a current base and then cut or spliced, or laid down field
// by field with TOctetsBloc. Charger comes first in each reading, since the version it sets
// chooses the layout that Lire expects. The values then show which parameter object, or which
// table, received each field. The refusal test feeds wrong sizes and cut data and expects
// exceptions.
class VariantesParametres : public StoreTest {};

// The bytes of a block written at the current version with AModifier applied to a source base.
template <class TParam>
TBytes OctetsCourants(const char16_t* ABloc, const std::function<void(TParam&)>& AModifier) {
  TBaseParametresDor Source(1);
  Source.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  AModifier(Source.P<TParam>());
  return Source.Ecrire(ABloc);
}

TBytes SansFin(TBytes AOctets, size_t ANombre) {
  // ANombre must not exceed the block's size: the subtraction is unsigned and would wrap to a huge
  // length.
  AOctets.resize(AOctets.size() - ANombre);
  return AOctets;
}

TEST_F(VariantesParametres, LesChampsAbsentsDesVersionsAnciennesGardentLeurValeur) {
  {
    // The grid of a base of version 19 ends after its imposed flag: the half-board end gives the
    // absence place.
    const TBytes Octets = SansFin(OctetsCourants<TParametresGrille>(u"GRL", [](TParametresGrille& G) {
      // The two places differ on purpose: 2 goes away with the last 8 bytes, so the 9 expected
      // below can come only from the half-board end.
      G.SetDemiPensionDebutFin(5, 9);
      G.SetPlaceDemiJourneeAbsence(2);
    }), 8);
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {19, 5});
    Base.Lire(u"GRL", Octets);
    EXPECT_EQ(Base.P<TParametresGrille>().GetPlaceDemiJourneeAbsence(), 9u);
  }
  {
    // Notation at 11.9: the first six values only.
    const TBytes Octets = SansFin(OctetsCourants<TParametresNotation>(u"NOT", [](TParametresNotation& N) {
      N.SetEcartHyperNoteHaut(7);
      N.SetBaremeServiceNotation(99);
    }), 116 - 25);
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {11, 9});
    // Taken after Charger and before Lire, so the test compares with the value the base already
    // held and needs no constant for the default.
    const Cardinal Bareme = Base.P<TParametresNotation>().GetBaremeServiceNotation();
    Base.Lire(u"NOT", Octets);
    EXPECT_EQ(Base.P<TParametresNotation>().GetEcartHyperNoteHaut(), 7u);
    EXPECT_EQ(Base.P<TParametresNotation>().GetBaremeServiceNotation(), Bareme);
  }
  {
    // Absences at 20.9: no pupils' internship flags.
    const TBytes Octets = SansFin(OctetsCourants<TParametresAbsenceEleve>(u"ABS", [](TParametresAbsenceEleve& A) {
      A.SetDureeRetardDefaut(20);
      // Set to true in the source so that the false expected below shows the flag was not read;
      // the 20 of the delay proves that the rest of the block was.
      A.SetSaisieAbsDElevesEnStageAutorise(true);
    }), 2);
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {20, 9});
    Base.Lire(u"ABS", Octets);
    EXPECT_EQ(Base.P<TParametresAbsenceEleve>().GetDureeRetardDefaut(), 20u);
    EXPECT_FALSE(Base.P<TParametresAbsenceEleve>().GetSaisieAbsDElevesEnStageAutorise());
  }
  {
    // Configuration at 20.3: no properties 23 to 25.
    const TBytes Octets = SansFin(OctetsCourants<TParametresConfiguration>(u"PCF", [](TParametresConfiguration& C) {
      C.SetSemainesCalendaires(true);
      // This flag is among the three bytes cut off, whereas the calendar weeks come earlier and
      // must survive.
      C.SetMiseAJourBrevet(true);
    }), 3);
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {20, 3});
    Base.Lire(u"PCF", Octets);
    EXPECT_TRUE(Base.P<TParametresConfiguration>().GetSemainesCalendaires());
    EXPECT_FALSE(Base.P<TParametresConfiguration>().GetMiseAJourBrevet());
  }
}

TEST_F(VariantesParametres, LaConfigurationDuProduitDEmploiDuTempsDonneDeuxReglagesDImpression) {
  TOctetsBloc O;
  // One block feeds two owners: the text goes to the configuration, while the last flag and the 40
  // go to the printing parameters as the page alarm and its threshold.
  O.Nom(u"PCF").B(true).C(greElevesDeGroupe).I(3).B(true).B(false).Chaine(u"Base KRT").B(true).I(40);
  TBaseParametresDor Base;
  Base.Charger(PQV_KRT, {19});
  Base.Lire(u"PCF", O.Octets());
  EXPECT_EQ(Base.P<TParametresConfiguration>().GetCommentaireBase(), u"Base KRT");
  EXPECT_TRUE(Base.P<TParametresImpression>().GetImpressionAlarmeSurNombrePages());
  EXPECT_EQ(Base.P<TParametresImpression>().GetImpressionSeuilAlarmeSurNombrePages(), 40u);
}

TEST_F(VariantesParametres, FormesBrutesDesBasesAnciennes) {
  {
    // Single-station access of this product below 20: raw access records.
    TBytes Acces(24, 0);
    // Each byte set lands in one field: 2 in the third flag, 12 and 16 in the low bytes of the two
    // cardinals (7 and 8), 21 in the second of the trailing flags, which leaves byte 20 as the
    // false one.
    Acces[2] = 1, Acces[12] = 7, Acces[16] = 8, Acces[21] = 1;
    TOctetsBloc O;
    // Two pairs of a 28-byte password and a 24-byte access record. The second password is asked
    // for as mode 2, but the second access record as mode 1.
    O.Nom(u"MON").B(true).Brut(TBytes(28, 0x11)).Brut(TBytes(24, 0)).Brut(TBytes(28, 0x22)).Brut(Acces);
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {15});
    Base.Lire(u"MON", O.Octets());
    const auto& M = Base.P<TParametresMonoposte>();
    EXPECT_TRUE(M.GetDrapeauMonoposte());
    EXPECT_EQ(M.GetMotDePasseMode(2).FValeurCryptee[0], 0x22);
    EXPECT_TRUE(M.GetAccesMode(1).Drapeaux[2]);
    EXPECT_EQ(M.GetAccesMode(1).PremierCardinal, 7u);
    EXPECT_EQ(M.GetAccesMode(1).SecondCardinal, 8u);
    EXPECT_EQ(M.GetAccesMode(1).DrapeauxSuite, (std::array<Boolean, 2>{false, true}));
  }
  {
    // Sites of the timetabling product below 16: no name, 40 raw bytes.
    TBytes Brut(40, 0);
    // Byte 0 gives the kind of activation, 12 the activation of pause 2, 16 its position and 36
    // the pupils' maximum of changes. The other bytes stay zero, so a shifted read would miss
    // these values.
    Brut[0] = SurPauses, Brut[12] = 1, Brut[16] = 6, Brut[36] = 9;
    TBaseParametresDor Base;
    Base.Charger(PQV_KRT, {15});
    Base.Lire(u"SIT", Brut);
    const auto& S = Base.P<qv::TParametresSite>();
    EXPECT_EQ(S.GetGenreActivation(), SurPauses);
    EXPECT_TRUE(S.GetActivationPause(2));
    EXPECT_EQ(S.GetPositionPause(2), 6u);
    EXPECT_EQ(S.GetMaxChangementsEleves(), 9u);
  }
  {
    // Labels of this product from 11 to below 20: 32-byte records, the last of each list unused.
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {15});
    // The number of records per list follows the grid the base holds, so it is computed from this
    // base after Charger; places count from 0, hence the + 1.
    const Integer N = Base.P<TParametresGrille>().DernierePlaceJour() + 1;
    TOctetsBloc O;
    O.Nom(u"LIBH");
    for (Integer Liste = 0; Liste < 2; ++Liste)
      for (Integer Place = 0; Place < N; ++Place) {
        TBytes Enregistrement(32, 0);
        // Hours are fractions of a day. List 1, place 2 gives (8 + 2 + 1) / 24, the 11 / 24
        // checked below, and adding the list number keeps the two lists apart.
        const Double Heure = (8 + Place + Liste) / 24.0;
        std::memcpy(Enregistrement.data() + 16, &Heure, 8);
        // Only place 1 gets this byte, which reads back as display flag 1; flag 0 of the same
        // place must stay false.
        Enregistrement[25] = Place == 1;
        O.Brut(Enregistrement);
      }
    Base.Lire(u"LIBL", O.Octets());
    const auto& L = Base.P<TParametresLibelle>();
    EXPECT_DOUBLE_EQ(L.GetHeure(0, 0), 8 / 24.0);
    EXPECT_DOUBLE_EQ(L.GetHeure(1, 2), 11 / 24.0);
    EXPECT_TRUE(L.GetAfficherHeure(1, 1, 1));
    EXPECT_FALSE(L.GetAfficherHeure(1, 1, 0));
  }
}

TEST_F(VariantesParametres, LAnneeDesBasesAvant20PorteLEnqueteEtSesSemainesViennentDuBlocKRT) {
  const TBytes Courant = OctetsCourants<TParametresAnnee>(u"ANNEE", [](TParametresAnnee& A) {
    // These weeks are in the block's bytes but must not reach a base at version 19.
    A.SetDomaineFrequence(QZ1, TMethodesDomaine::Int64EnDomaine(0x0C));
  });
  // The survey data go after the fortnight flag (name 9, 16 + 4, Canary, 24, Canary, 16, Canary, 1).
  const size_t Position = 9 + 20 + 4 + 24 + 4 + 16 + 4 + 1;
  TOctetsBloc Enquete;
  // One closing date, which comes back in the morning set, then a count of 0 for a list without
  // dates, and after the second marker the 311 worked half-days.
  Enquete.Canari().I(1).D(EncodeDate(2018, 3, 2)).I(0).Canari().I(311);
  TBytes Octets(Courant.begin(), Courant.begin() + Position);
  Octets.insert(Octets.end(), Enquete.Octets().begin(), Enquete.Octets().end());
  Octets.insert(Octets.end(), Courant.begin() + Position, Courant.end());
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {19});
  const TypeDomaine Avant = Base.P<TParametresAnnee>().GetDomaineFrequence(QZ1);
  Base.Lire(u"ANNEE", Octets);
  EXPECT_EQ(Base.P<TParametresDEP>().GetNbDemiJourneesOuvrees(), 311);
  EXPECT_EQ(Base.P<TParametresDEP>().GetJoursFermeture().Ensemble(Matin).Dates(),
            std::vector<TDateTime>{EncodeDate(2018, 3, 2)});
  EXPECT_EQ(Base.P<TParametresAnnee>().GetDomaineFrequence(QZ1), Avant) << "the timetabling block gives the weeks";
}

TEST_F(VariantesParametres, UneTailleDImageOuUnFichierCoupeSontRefusesProprement) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  TOctetsBloc O;
  // The announced size is 2147483648, beyond a signed 32-bit integer, with only 16 bytes behind
  // it; the read must raise.
  O.Nom(u"PID").C(0x80000000u).Brut(TBytes(16, 0));
  EXPECT_THROW(Base.Lire(u"PID", O.Octets()), Exception);
  TOctetsBloc Bitmap;
  // Here the size of 4 matches the bytes supplied and two empty images follow, so the refusal
  // comes from the content and not from missing data.
  Bitmap.Nom(u"PID").C(4).Brut({'X', 'Y', 0, 0}).C(0).C(0);
  EXPECT_THROW(Base.Lire(u"PID", Bitmap.Octets()), Exception) << "not a bitmap";
  const TBytes Parametres = Base.EcrireParametres();
  // Cuts near the start, in the middle and one byte before the end: even a single missing byte
  // must raise the file reading exception, not give partly read parameters.
  for (size_t Taille : {size_t(3), Parametres.size() / 2, Parametres.size() - 1})
    EXPECT_THROW(Base.LireParametres(TBytes(Parametres.begin(), Parametres.begin() + static_cast<long>(Taille))),
                 EExceptionLectureFichier);
}


// A bitmap file of ATaille bytes ("BM", its size, zeros).
TBytes BitmapEssai(Cardinal ATaille) {
  TBytes O(ATaille, 0);
  // ATaille must be at least 6, since bytes 0 to 5 are written whatever the size. For 40 the file
  // starts with B, M, 40, 0, 0, 0.
  O[0] = 'B', O[1] = 'M';
  std::memcpy(O.data() + 2, &ATaille, 4);
  return O;
}

TEST_F(VariantesParametres, LIdentiteAvant20CreeLEntetePrincipalePuisSesImagesSelonLaVersion) {
  {
    TOctetsBloc O;
    O.Nom(u"IDN").B(true).Chaine(u"ignoré").C(84).C(90).B(true).B(false).B(true).B(true);
    // The layout goes by column: the five texts, then the five flags, and so on, so the order of
    // these loops is the order of the fields.
    for (Integer I = 0; I < 5; ++I) O.Chaine(u"Ligne " + IntToStr(I));
    for (Integer I = 0; I < 5; ++I) O.B(I % 2 == 0);
    O.Chaine(u"Arial").Chaine(u"Times");
    for (Integer I = 0; I < 5; ++I) O.W(9);
    for (Integer I = 0; I < 5; ++I) O.W(1);
    for (Integer I = 0; I < 5; ++I) O.I(0xFF);
    O.C(at_Centre).C(0);
    O.C(40).Brut(BitmapEssai(40));
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {15});
    Base.Lire(u"PID", O.Octets());
    TXiEntete* Entetes = Base.Xi().Table<TXiEntete>();
    // Reading the parameter block creates an article in the headers' table; 0 would mean that
    // there is no principal header, hence the assertion before it is read.
    const Cardinal Numero = Entetes->NumeroEntetePrincipal();
    ASSERT_NE(Numero, 0u);
    TypeEnteteCP E{};
    ASSERT_TRUE(Entetes->LireArticle(Numero, E));
    EXPECT_EQ(E.Libelle, u"Principal");
    EXPECT_EQ(E.OrigineCreation, OCE_Pre_Principal);
    EXPECT_EQ(E.Texte[4], u"Ligne 4");
    EXPECT_EQ(E.AlignementTexte, at_Centre);
    EXPECT_EQ(Base.P<TParametresIdentite>().GetBitmapSignature().Octets(), BitmapEssai(40));
  }
  for (auto [Version, Images] : {std::pair{std::vector<Byte>{20, 5}, 1}, std::pair{std::vector<Byte>{21}, 3}}) {
    TOctetsBloc O;
    O.Nom(u"PID");
    // The images have 30, 31 and 32 bytes, so a size tells which one was stored: the signature is
    // the first and the stamp the third, which stays empty when the block holds one image.
    for (Integer I = 0; I < Images; ++I) O.C(30 + static_cast<Cardinal>(I)).Brut(BitmapEssai(30 + static_cast<Cardinal>(I)));
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, Version);
    Base.Lire(u"PID", O.Octets());
    const auto& I = Base.P<TParametresIdentite>();
    EXPECT_EQ(I.GetBitmapSignature().Octets().size(), 30u);
    EXPECT_EQ(I.GetBitmapCachet().Octets().size(), Images == 3 ? 32u : 0u);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
