// The stored layouts of countries, towns, zones, the schools students come from and pupils'
// regimes: the layout each base gets, the current records written as their byte fixtures and
// read back, the older records whose conversion rebuilds a value (a zone's origin from its
// label, a town's departement from its code, a regime's meals from its name), and the built-in
// zones and regimes.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/assessment/ServicesConversionFamilles.h"

#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/lists/NetTableDor_Pays.h"
#include "school/stored/lists/NetTableDor_Provenance.h"
#include "school/stored/people/NetTableDor_RegimeEleve.h"
#include "school/stored/lists/NetTableDor_Ville.h"
#include "school/stored/lists/NetTableDor_Zone.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/lists/TableDor_Zone.h"

namespace qv {
namespace test {
namespace {

// GoogleTest builds a new fixture for each test, so what one test leaves in FServices, such as its
// FCreations count or FRefuserDepartements, does not reach the next.
class LieuxRegimesStockes : public StoreTest {
 protected:
  // Gives an empty text for a null error, so it can be streamed into a failure message whether or
  // not an error was reported.
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }

  TServicesFamillesPublies FServices;
};

TEST_F(LieuxRegimesStockes, LeLayoutSuitLeProduitLaVersionEtLEdition) {
  // Sizes leave out the marker. In current layouts a text counts 4 bytes: a zone is ident 4 +
  // origin 1 + label 4 = 9. In the older wide ones a text of N characters takes 2 + 2N: the KRT
  // town is 4 + 62 + 8 + 12 = 86. In the ANSI ones it takes 1 + N: the oldest country is 4 + 4 +
  // 31 + 33 = 72. Old records follow one another with no separator, so a size one byte off would
  // shift those after the first.
  struct TTaille {
    Integer Obtenue, Attendue;
  } Tailles[] = {{InfoType<TypeNetPays>()->FTailleStockee, 16},
                 {InfoType<TypeNetPaysVLTAvant11_0_0>()->FTailleStockee, 72},
                 {InfoType<TypeNetPaysDorAvant2000>()->FTailleStockee, 136},
                 {InfoType<TypeNetVille>()->FTailleStockee, 16},
                 {InfoType<TypeNetVilleKRTAvantDorvan>()->FTailleStockee, 86},
                 {InfoType<TypeNetZone>()->FTailleStockee, 9},
                 {InfoType<TypeNetZoneDorAvant20_0_0>()->FTailleStockee, 47},
                 {InfoType<TypeNetZoneVLTAvant12_0_0>()->FTailleStockee, 46},
                 {InfoType<TypeNetZoneVLTAvant11_0_0>()->FTailleStockee, 28},
                 {InfoType<TypeNetZoneDastrelVLTAvant11_0_0>()->FTailleStockee, 32},
                 {InfoType<TypeNetProvenanceAvantDorvan>()->FTailleStockee, 60},
                 {InfoType<TypeNetProvenanceDorAvant2000>()->FTailleStockee, 112},
                 {InfoType<TypeNetRegimeEleve>()->FTailleStockee, 18},
                 {InfoType<TypeNetRegimeEleveVLTAvant12_0_0>()->FTailleStockee, 114},
                 {InfoType<TypeNetRegimeEleveVLTAvant11_0_0>()->FTailleStockee, 60},
                 {InfoType<TypeNetRegimeKRTAvant1600>()->FTailleStockee, 114}};
  for (const TTaille& T : Tailles) EXPECT_EQ(T.Obtenue, T.Attendue);

  // (product, version, teacher edition) -> the layout of each table; nullptr: not stored.
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    // In these cases the edition changes the zone's layout alone: the two 10.5 rows differ in that
    // column and agree on the other three.
    bool Dastrel;
    const char16_t *Zone, *Ville, *Provenance, *Regime;
  } Cas[] = {
      {PQV_VELTRAC, {9, 5}, false, u"TNetZoneVLTAvant11_0_0", nullptr, nullptr, u"TNetRegimeEleveVLTAvant11_0_0"},
      {PQV_VELTRAC, {10, 5}, true, u"TNetZoneDastrelVLTAvant11_0_0", nullptr, u"TNetProvenanceAvantDorvan",
       u"TNetRegimeEleveVLTAvant11_0_0"},
      {PQV_VELTRAC, {10, 5}, false, u"TNetZoneVLTAvant11_0_0", nullptr, u"TNetProvenanceAvantDorvan",
       u"TNetRegimeEleveVLTAvant11_0_0"},
      {PQV_VELTRAC, {11, 5}, false, u"TNetZoneVLTAvant12_0_0", nullptr, u"TNetProvenanceDorAvant2000",
       u"TNetRegimeEleveVLTAvant12_0_0"},
      {PQV_VELTRAC, {12, 0, 0, 0}, false, u"TNetZoneDorAvant20_0_0", u"TNetVille", u"TNetProvenanceDorAvant2000",
       u"TNetRegimeEleve"},
      {PQV_KRT, {15, 9}, false, nullptr, u"TNetVilleKRTAvantDorvan", u"TNetProvenanceDorAvant2000",
       u"TNetRegimeKRTAvant1600"},
      {PQV_DORVAN, {19, 9}, false, nullptr, nullptr, nullptr, nullptr},
      {PQV_VELTRAC, {21}, false, u"TNetZone", u"TNetVille", u"TNetProvenance", u"TNetRegimeEleve"},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    // Set after the load, because the version it prints is read from the loaded base.
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " "
                                    << C.Dastrel);
    const std::pair<const char16_t*, const char16_t*> Attendus[] = {
        {u"ZONE", C.Zone}, {u"VILLE", C.Ville}, {u"PROVENANCE", C.Provenance}, {u"REGIMEELEVE", C.Regime}};
    for (const auto& [Nom, Layout] : Attendus) {
      TNetXi* Table = Base.Net().TrouverNetXi(Nom);
      // Compares presence first, so an expected absence passes and the class name is checked only
      // on a real table. A mismatch ends the whole test, not just this case.
      ASSERT_EQ(Table != nullptr, Layout != nullptr) << StringVersUtf8(Nom);
      if (Table) {
        EXPECT_EQ(Table->ClasseObjet().NomClasse(), Layout) << StringVersUtf8(Nom);
      }
    }
  }
}

// The current records as their fixtures, read back into a second base.
TEST_F(LieuxRegimesStockes, LesEnregistrementsCourantsSontLeursOctets) {
  // Base writes and Relue reads, so a value found in Relue can only come from the bytes or from
  // what is created in it just below.
  TBaseDorEssai Base, Relue;
  Base.Charger(PQV_VELTRAC, {21});
  Relue.Charger(PQV_VELTRAC, {21});
  // The town's bytes hold only the departement's ident, 7. Each base needs that departement before
  // its towns are handled: Base to turn the row number into the ident, Relue to turn the ident
  // back into a number.
  for (TBaseDorEssai* B : {&Base, &Relue})
    B->Xi().Table<TXiDepartement>()->CreerArticleSansControle({7, u"069", u"Rhône"});
  const Cardinal Ville = Base.Xi().Table<TXiVille>()->CreerArticleSansControle(
      {3, u"Lyon", Base.Xi().Table<TXiDepartement>()->NumeroDeIdent(7), u"69123"});
  TypeZone Z{};
  Z.Ident = 4;
  Z.OrigineCreation = OCZ_Pre_PUSecteur;
  // Given a value other than 0 so that its loss shows: the zone is expected back with 0 here.
  Z.Ordre = 9;
  Z.Libelle = u"PU Secteur";
  const Cardinal Zone = Base.Xi().Table<TXiZone>()->CreerArticleSansControle(Z);
  const TypeRegimeEleve R{5, u"DP", u"Demi-pension", {RepasMidi}, false, u"2"};
  const Cardinal Regime = Base.Xi().Table<TXiRegimeEleve>()->CreerArticleSansControle(R);
  const Cardinal Pays = Base.Xi().Table<TXiPays>()->CreerArticleSansControle({6, u"FR", u"France", u"française"});

  // Octets is the whole article: the marker, the ident, then the fields in layout order, a text
  // being a 4-byte length and its UTF-8 bytes. The town takes 4 + 16 + 4 for "Lyon" + 5 for
  // "69123" = 29 bytes.
  struct TFixture {
    const char16_t* Nom;
    Cardinal Numero;
    TBytes Octets;
  } Fixtures[] = {
      {u"VILLE", Ville, TOctetsBloc().C(CanariArticle).C(3).Chaine(u"Lyon").C(7).Chaine(u"69123").Octets()},
      {u"ZONE", Zone, TOctetsBloc().C(CanariArticle).C(4).Octet(OCZ_Pre_PUSecteur).Chaine(u"PU Secteur").Octets()},
      {u"REGIMEELEVE", Regime,
       TOctetsBloc().C(CanariArticle).C(5).Chaine(u"DP").Chaine(u"Demi-pension").Octet(1).B(false).Chaine(u"2").Octets()},
      {u"PAYS", Pays, TOctetsBloc().C(CanariArticle).C(6).Chaine(u"FR").Chaine(u"France").Chaine(u"française").Octets()},
  };
  for (const TFixture& F : Fixtures) {
    SCOPED_TRACE(StringVersUtf8(F.Nom));
    EXPECT_EQ(EcrireArticle(StockeeDe(Base, F.Nom), F.Numero), F.Octets);
    TRef<IErreur> Erreur;
    // Reads the hand-written bytes, not those Base has just produced, so reading is tested even
    // when the comparison above fails.
    LireArticles(StockeeDe(Relue, F.Nom), F.Octets, 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  }
  auto& Villes = *Relue.Xi().Table<TXiVille>();
  // Compared with Relue's own row number for ident 7: the ident is what the two bases share, while
  // a row number has meaning only within its base.
  EXPECT_EQ(Villes.Lire(Villes.NumeroDeIdent(3)).NumeroDepartement, Relue.Xi().Table<TXiDepartement>()->NumeroDeIdent(7));
  auto& Zones = *Relue.Xi().Table<TXiZone>();
  TypeZone ZR = Z;
  ZR.Ordre = 0;  // not stored
  EXPECT_EQ(Zones.Lire(Zones.NumeroDeIdent(4)), ZR);
  auto& Regimes = *Relue.Xi().Table<TXiRegimeEleve>();
  EXPECT_EQ(Regimes.Lire(Regimes.NumeroDeIdent(5)), R);

  // An origin byte beyond the enumeration: an error of the record, which is kept.
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Relue, u"ZONE"), TOctetsBloc().C(CanariArticle).C(8).Octet(9).Chaine(u"Nord").Octets(), 1, Erreur);
  EXPECT_TRUE(Erreur);
  // The zone is still found by its ident, 8, and its origin falls back to the user's.
  EXPECT_EQ(Zones.Lire(Zones.NumeroDeIdent(8)).OrigineCreation, OCZ_Utilisateur);
}

// An older zone's origin from its label: case ignored, not blanks; a user label stays the user's.
TEST_F(LieuxRegimesStockes, OrigineDUneZoneAncienne) {
  // The leading blank in " PU Académie" is enough to make it a user label, and "ÉTRANGER" checks
  // that accented capitals are matched too.
  const std::pair<const char16_t*, TypeOrigineCreationZone> Cas[] = {
      {u"pu académie", OCZ_Pre_PUAcademie}, {u" PU Académie", OCZ_Utilisateur}, {u"ÉTRANGER", OCZ_Pre_Etranger},
      {u"PU Hors Secteur", OCZ_Pre_PUHorsSecteur}, {u"Nord", OCZ_Utilisateur}};
  for (const auto& [Libelle, Origine] : Cas) EXPECT_EQ(OrigineCreationZoneDeLibelle(Libelle), Origine) << StringVersUtf8(Libelle);

  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  TOctetsBloc B;
  // This layout is ident 4 + label 42 = 46 bytes, with no room for an origin, so the label is its
  // only source. Records of this version start with the marker; those of KRT 15.9 in the next
  // tests do not.
  B.C(CanariArticle).C(12);
  ChaineCourte<20>(B, u"PU secteur");
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"ZONE"), B.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur);
  auto& Zones = *Base.Xi().Table<TXiZone>();
  EXPECT_EQ(Zones.Lire(Zones.NumeroDeIdent(12)).OrigineCreation, OCZ_Pre_PUSecteur);
}

// A town of the timetabling product: its departement found by its normalised code, else created
// (code "1" giving "001"); an empty code gives none; a refused departement leaves the town without
// one and the refusal as its error, the next town read too.
TEST_F(LieuxRegimesStockes, DepartementDUneVilleAncienne) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15, 9});
  // Builds one 86-byte town record without a marker: ident, label, departement code, then a last
  // text left empty.
  auto Ville = [](Cardinal AIdent, const String& ALibelle, const String& ACode) {
    TOctetsBloc B;
    B.C(AIdent);
    ChaineCourte<30>(B, ALibelle);
    ChaineCourte<3>(B, ACode);
    ChaineCourte<5>(B, u"");
    return B.Octets();
  };
  // The order matters: town 1 has to create the departement that town 2 then finds.
  TBytes Octets = Ville(1, u"Bourg", u"1");
  for (const TBytes& V : {Ville(2, u"Oyonnax", u"01"), Ville(3, u"Nulle part", u"")})
    Octets.insert(Octets.end(), V.begin(), V.end());
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"VILLE"), Octets, 3, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  auto& Villes = *Base.Xi().Table<TXiVille>();
  auto& Departements = *Base.Xi().Table<TXiDepartement>();
  const Cardinal Ain = Villes.Lire(Villes.NumeroDeIdent(1)).NumeroDepartement;
  // 0 means no departement, so the test stops here rather than read row 0 below.
  ASSERT_NE(Ain, 0u);
  EXPECT_EQ(Departements.Lire(Ain).Code, u"001");
  // Only the code is normalised; the label of the created departement keeps the text as the town
  // gave it.
  EXPECT_EQ(Departements.Lire(Ain).Libelle, u"1");
  // "01" normalises to "001" just as "1" does, so both towns share one departement.
  EXPECT_EQ(Villes.Lire(Villes.NumeroDeIdent(2)).NumeroDepartement, Ain);
  EXPECT_EQ(Villes.Lire(Villes.NumeroDeIdent(3)).NumeroDepartement, 0u);
  // One creation for three towns: "1" creates, "01" finds, and the empty code asks for nothing.
  EXPECT_EQ(FServices->FCreations, 1);

  TBaseDorEssai Refus;
  Refus.Charger(PQV_KRT, {15, 9});
  // Set only now, since the first half needs its creation accepted.
  FServices->FRefuserDepartements = true;
  Octets = Ville(1, u"Bastia", u"2B");
  const TBytes Suivante = Ville(2, u"Ajaccio", u"2A");
  Octets.insert(Octets.end(), Suivante.begin(), Suivante.end());
  Erreur = {};
  LireArticles(StockeeDe(Refus, u"VILLE"), Octets, 2, Erreur);
  auto& VillesRefus = *Refus.Xi().Table<TXiVille>();
  for (Cardinal Ident : {1u, 2u}) {
    // A number other than 0 shows the town itself was kept; only its departement is missing.
    ASSERT_NE(VillesRefus.NumeroDeIdent(Ident), 0u);
    EXPECT_EQ(VillesRefus.Lire(VillesRefus.NumeroDeIdent(Ident)).NumeroDepartement, 0u);
  }
  EXPECT_NE(Messages(Erreur).find(u"Département refusé"), String::npos) << StringVersUtf8(Messages(Erreur));
}

// The timetabling product's regimes: "Interne" boarding with both meals, "Demi-pensionnaire" the
// midday meal, "Externe" none.
TEST_F(LieuxRegimesStockes, RepasDUnRegimeAncien) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15, 9});
  TBytes Octets;
  Cardinal Ident = 0;
  for (const char16_t* Libelle : {u"Interne", u"demi-pensionnaire", u"Externe"}) {
    TOctetsBloc B;
    // Counts from 1, giving the idents 1, 2 and 3 by which the regimes are looked up below.
    B.C(++Ident);
    ChaineCourte<40>(B, Libelle);
    // The record is ident 4 + texts of 82, 22 and 6 = 114 bytes, with no field for meals or
    // boarding. With the other two texts empty, the name alone decides both.
    ChaineCourte<10>(B, u"");
    ChaineCourte<2>(B, u"");
    Octets.insert(Octets.end(), B.Octets().begin(), B.Octets().end());
  }
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"REGIMEELEVE"), Octets, 3, Erreur);
  EXPECT_FALSE(Erreur);
  auto& Regimes = *Base.Xi().Table<TXiRegimeEleve>();
  const TypeRegimeEleve Interne = Regimes.Lire(Regimes.NumeroDeIdent(1)), Demi = Regimes.Lire(Regimes.NumeroDeIdent(2)),
                        Externe = Regimes.Lire(Regimes.NumeroDeIdent(3));
  EXPECT_EQ(Interne.GenreRegime, (TypeRepasEleve{RepasMidi, RepasSoir}));
  EXPECT_TRUE(Interne.Internat);
  EXPECT_EQ(Demi.GenreRegime, (TypeRepasEleve{RepasMidi}));
  EXPECT_FALSE(Demi.Internat);
  EXPECT_EQ(Externe.GenreRegime, TypeRepasEleve{});
  EXPECT_FALSE(Externe.Internat);
}

// A new base gets the six zones and three regimes; a second load creates nothing, nor does a
// read-only base; a user zone "PU Académie" is adopted; a base with its own regimes gets none.
TEST_F(LieuxRegimesStockes, ZonesEtRegimesPredefinis) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  auto& Zones = *Base.Xi().Table<TXiZone>();
  auto& Regimes = *Base.Xi().Table<TXiRegimeEleve>();
  TypeZone Z{};
  Z.Ident = 1;
  Z.Libelle = u"PU Académie";
  const Cardinal Adoptee = Zones.CreerArticleSansControle(Z);
  // Ident 1 was given by hand, so the counter is brought up to it before the built-in zones take
  // theirs.
  Zones.SetCompteurIdent(1);
  // The counts are checked only after the second pass, so anything it created again would push
  // them past 6 and 3.
  for (int Chargement = 0; Chargement < 2; ++Chargement) {
    Base.Xi().InitialiserArticlesInitiaux(&TXiZone::Classe(), false);
    Base.Xi().InitialiserArticlesInitiaux(&TXiRegimeEleve::Classe(), false);
  }
  EXPECT_EQ(Zones.NombreArticles(), 6);
  // Read through the number obtained at creation: the user's own row received the origin and was
  // not replaced by another.
  EXPECT_EQ(Zones.Lire(Adoptee).OrigineCreation, OCZ_Pre_PUAcademie);
  EXPECT_EQ(Regimes.NombreArticles(), 3);
  // Five zones, not six, because the adopted one is reused, plus the three regimes.
  EXPECT_EQ(FServices->FCreations, 5 + 3);
  EXPECT_TRUE(Regimes.Lire(Regimes.ChercherParLibelleLong(u"INTERNE")).Internat);

  TBaseDorEssai Lue, Propres;
  Lue.Charger(PQV_VELTRAC, {21});
  Propres.Charger(PQV_VELTRAC, {21});
  // The first half left 8 here. From 0, the single check at the end covers both the read-only base
  // and the one with its own regimes.
  FServices->FCreations = 0;
  Lue.Xi().InitialiserArticlesInitiaux(&TXiZone::Classe(), true);
  Lue.Xi().InitialiserArticlesInitiaux(&TXiRegimeEleve::Classe(), true);
  EXPECT_EQ(Lue.Xi().Table<TXiZone>()->NombreArticles(), 0);
  EXPECT_EQ(Lue.Xi().Table<TXiRegimeEleve>()->NombreArticles(), 0);
  // One regime of its own is enough to keep all three built-in ones out, unlike the zones above,
  // where the missing five were added beside the existing one.
  Propres.Xi().Table<TXiRegimeEleve>()->CreerArticleSansControle({1, u"", u"Pensionnaire", {RepasMidi}, true, u""});
  Propres.Xi().InitialiserArticlesInitiaux(&TXiRegimeEleve::Classe(), false);
  EXPECT_EQ(Propres.Xi().Table<TXiRegimeEleve>()->NombreArticles(), 1);
  EXPECT_EQ(FServices->FCreations, 0);
}

// The older lists of countries and schools, from their short texts.
TEST_F(LieuxRegimesStockes, PaysEtProvenancesAnciens) {
  TBaseDorEssai Vieille;
  Vieille.Charger(PQV_VELTRAC, {10, 5});
  // Below 11 the records have no marker and their texts are ANSI, one length byte and one byte per
  // character: 72 bytes for the country, and 4 + 41 + 11 + 4 = 60 for the school.
  TOctetsBloc P;
  P.C(2);
  ChaineCourteAnsi<3>(P, u"BE");
  ChaineCourteAnsi<30>(P, u"Belgique");
  ChaineCourteAnsi<32>(P, u"belge");
  TOctetsBloc V;
  V.C(3);
  ChaineCourteAnsi<40>(V, u"Collège Jean Moulin");
  ChaineCourteAnsi<10>(V, u"JM");
  ChaineCourteAnsi<3>(V, u"C");
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Vieille, u"PAYS"), P.Octets(), 1, Erreur);
  LireArticles(StockeeDe(Vieille, u"PROVENANCE"), V.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  auto& Pays = *Vieille.Xi().Table<TXiPays>();
  auto& Provenances = *Vieille.Xi().Table<TXiProvenance>();
  // Compares whole records, so a text read from the wrong offset shows in whichever field it
  // lands.
  EXPECT_EQ(Pays.Lire(Pays.NumeroDeIdent(2)), (TypePays{2, u"BE", u"Belgique", u"belge"}));
  EXPECT_EQ(Provenances.Lire(Provenances.NumeroDeIdent(3)), (TypeProvenance{3, u"Collège Jean Moulin", u"JM", u"C"}));
}

}  // namespace
}  // namespace test
}  // namespace qv
