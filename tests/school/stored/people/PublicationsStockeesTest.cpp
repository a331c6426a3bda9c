// The timetable publications and the web spaces' settings tree as tables and on a stored school
// base: the publication's key and lookups, the resource required in the table of its genre; the
// tree's lookups by triple, its walk, the tabs of a space, the personal information's switches;
// the layout each base gets, a current record of each in a real base file kept as its byte
// fixture, and the older records converted.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/communication/NetTableDor_Publication.h"
#include "school/stored/communication/NetTableDor_PublicationSurInternet.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/communication/TableDor_Publication.h"

namespace qv {
namespace test {
namespace {

constexpr Cardinal cGroupe = 3, cCalendrier = 4;

class PublicationsStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  void TearDown() override { RetablirInstanciateursNetDor(); }
  // The group and calendar the publications name.
  static void Remplir(TBaseDorEssai& B) {
    ArticleEssai<TXiGroupe>(B, cGroupe, [](TypeGroupe& G) { G.NomVELTRAC = u"G1"; });
    ArticleEssai<TXiCalendrier>(B, cCalendrier, [](TypeCalendrier& C) { C.Libelle = u"Annuel"; });
  }
};

Cardinal Publication(TXiPublication& T, TypeGenreRessourceEx AGenre, Cardinal ARessource, TypeGenrePublication AKind,
                     Cardinal ACalendrier = 0) {
  TypePublication P{};
  P.GenreRessourceEx = AGenre;
  P.NumeroRessource = ARessource;
  P.GenrePublication = AKind;
  P.NumeroCalendrier = ACalendrier;
  return T.Creer(P);
}

// A node of the settings tree, outside the checks but for the indexes.
Cardinal Noeud(TXiPublicationSurInternet& T, Cardinal AIdent, Cardinal APere, const String& ANom, Cardinal AIndice,
               TypeHttpVariable AType = TypeHttpCategorie, const String& AValeur = {}, Cardinal ARang = 0) {
  TypePublicationSurInternet N{};
  N.Ident = AIdent;
  N.IdentPere = APere;
  N.Nom = ANom;
  N.Indice = AIndice;
  N.TypeVariable = AType;
  N.Valeur = AValeur;
  N.Rang = ARang;
  N.Publie = true;
  return T.CreerArticleSansControle(N);
}

TEST_F(PublicationsStockees, UnePublicationParGenreRessourceEtCalendrier) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 0});
  Remplir(Base);
  TXiPublication& T = *Base.Xi().Table<TXiPublication>();
  const Cardinal G = NumeroDeIdentEssai<TXiGroupe>(Base, cGroupe), K = NumeroDeIdentEssai<TXiCalendrier>(Base, cCalendrier);
  const Cardinal Html = Publication(T, GroupeEx, G, gpKrtHTML, K);
  const Cardinal Impression = Publication(T, GroupeEx, G, gpKrtImpression);
  const Cardinal AutreCalendrier = Publication(T, GroupeEx, G, gpKrtHTML);
  EXPECT_ANY_THROW(Publication(T, GroupeEx, G, gpKrtHTML, K));
  // The resource is required in the table of its genre; the invalid genre checks nothing.
  EXPECT_ANY_THROW(Publication(T, GroupeEx, 0, gpKrtHTML));
  EXPECT_ANY_THROW(Publication(T, ClasseEx, G, gpKrtHTML));
  EXPECT_NO_THROW(Publication(T, InvalideEx, 77, gpKrtHTML));
  EXPECT_EQ(T.GetListeNumerosParRessource(G, GroupeEx), (TCardinalDynArray{Html, Impression, AutreCalendrier}));
  EXPECT_TRUE(T.GetListeNumerosParRessource(G, ProfesseurEx).empty());
  EXPECT_EQ(T.GetListeNumerosParCalendrier(K), TCardinalDynArray{Html});
  // The calendar stays while a publication follows it.
  EXPECT_ANY_THROW(Base.Xi().Table<TXiCalendrier>()->Supprimer(K));
}

// The tree below: 5 "Espace" (index 2, the guardians' space) > 6 "Onglet" > 7 "Onglet" (index 3)
// > 8 "Onglet" (index 1) and 9 "Taille", a Boolean; 5 > 10 "Autre" > 11 "Onglet" (index 3).
TEST_F(PublicationsStockees, LArbreSeLitParTripletEtSeParcourtEnProfondeur) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 0});
  TXiPublicationSurInternet& T = *Base.Xi().Table<TXiPublicationSurInternet>();
  const Cardinal Espace = Noeud(T, 5, 0, u"Espace", 2), Onglets = Noeud(T, 6, 5, u"Onglet", 0);
  const Cardinal Onglet = Noeud(T, 7, 6, u"Onglet", 3), SousOnglet = Noeud(T, 8, 7, u"Onglet", 1);
  const Cardinal Valeur = Noeud(T, 9, 7, u"Taille", 0, TypeHttpBoolean, u"true");
  const Cardinal Autre = Noeud(T, 10, 5, u"Autre", 0), Profond = Noeud(T, 11, 10, u"Onglet", 3);

  EXPECT_EQ(T.GetNumeroNoeud(5, u"", 0), Espace);
  EXPECT_EQ(T.GetNumeroNoeud(5, u"Onglet", 0), Onglets);
  EXPECT_EQ(T.GetNumeroNoeud(5, u"onglet", 0), Onglets);  // the name's case ignored
  EXPECT_EQ(T.GetNumeroNoeud(5, u"Onglet", 1), 0u);
  EXPECT_EQ(T.GetNumeroNoeud(99, u"", 0), 0u);
  EXPECT_EQ(T.GetIndiceDeIdent(7), 3u);
  EXPECT_TRUE(T.GetPublieDeIdent(9));
  EXPECT_FALSE(T.GetPublie(99, u"X", 0));
  // A value is no category; a Boolean asked as text is empty.
  EXPECT_EQ(T.GetIdentCategorie(0, u"Espace", 2), 5u);
  EXPECT_EQ(T.GetIdentCategorie(7, u"Taille", 0), 0u);
  EXPECT_EQ(T.GetValeur(TypeHttpString, 7, u"Taille", 0), u"");
  EXPECT_EQ(T.GetValeur(TypeHttpBoolean, 7, u"Taille", 0), u"true");
  EXPECT_TRUE(T.GetValeurBooleen(7, u"Taille", 0));

  // "Onglet" at any depth, a node before its subtree, the children by name ("Autre" first); the
  // index filters the direct children only.
  EXPECT_EQ(T.GetListeNumerosDescendants(5, u"Onglet", 0), (TCardinalDynArray{Profond, Onglets, Onglet, SousOnglet}));
  EXPECT_EQ(T.GetListeNumerosDescendants(6, u"Onglet", 3), (TCardinalDynArray{Onglet, SousOnglet}));
  EXPECT_EQ(T.GetListeNumerosDescendants(7, u"", 0), (TCardinalDynArray{SousOnglet, Valeur}));
  EXPECT_EQ(T.GetListeNumerosOngletsDEspace(Espace_Parent), (TCardinalDynArray{Onglet, SousOnglet}));
  EXPECT_TRUE(T.GetListeNumerosOngletsDEspace(Espace_Eleve).empty());
  (void)Autre;

  // A node pointing to itself (a damaged base) is walked once.
  Noeud(T, 12, 12, u"Boucle", 0);
  EXPECT_TRUE(T.GetListeNumerosDescendants(12, u"", 0).size() == 1u);
  // A parent stays while its children name it.
  EXPECT_ANY_THROW(T.Supprimer(Onglet));
  EXPECT_ANY_THROW(Noeud(T, 13, 7, u"TAILLE", 0));  // a second sibling of that name and index
}

TEST_F(PublicationsStockees, LesSaisiesDesFamillesSelonLOngletDesInformationsPersonnelles) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 0});
  TXiPublicationSurInternet& T = *Base.Xi().Table<TXiPublicationSurInternet>();
  EXPECT_FALSE(T.AutoriserSaisieCoordonnees());
  Noeud(T, 1, 0, u"Onglets", 0);
  Noeud(T, 2, 1, u"Onglet", 49);
  EXPECT_EQ(T.GetIdentOnglet(49), 2u);
  EXPECT_EQ(T.GetIdentOnglet(48), 0u);
  Noeud(T, 3, 2, u"AutoriserSaisieCoordonnees", 0, TypeHttpBoolean, u"TRUE");
  Noeud(T, 4, 2, u"AutoriserSaisieAutorisations", 0, TypeHttpBoolean, u"0");
  EXPECT_TRUE(T.AutoriserSaisieCoordonnees());
  EXPECT_FALSE(T.AutoriserSaisieAutorisations());
}

TEST_F(PublicationsStockees, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  VerifierLayouts({
      {u"PUBLICATION", PQV_KRT, {19, 0, 0, 0}, u"TNetPublicationKRTAvantDorvan", 430},
      {u"PUBLICATION", PQV_VELTRAC, {19, 0, 0, 0}, u""},
      {u"PUBLICATION", PQV_DORVAN, {19, 0, 0, 0}, u""},
      {u"PUBLICATION", PQV_VELTRAC, {21, 0, 0, 0}, u"TNetPublication", 430},
      {u"PUBLICATIONSURINTERNET", PQV_VELTRAC, {10, 9, 0, 0}, u"TNetPublicationSurInternetVLTAvant11_0_0", 220},
      {u"PUBLICATIONSURINTERNET", PQV_KRT, {19, 0, 0, 0}, u""},
      {u"PUBLICATIONSURINTERNET", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetPublicationSurInternet", 41},
      {u"PUBLICATIONSURINTERNET", PQV_VELTRAC, {21, 0, 0, 0}, u"TNetPublicationSurInternet", 41},
  });
}

TEST_F(PublicationsStockees, UneBaseFichierRelitPublicationEtNoeudALIdentique) {
  RecenserIdentsEssai<TXiGroupe>(u"GROUPE");
  TOctetsBloc P;
  P.C(CanariArticle).C(20).Octet(GroupeEx).C(cGroupe).Octet(gpKrtActualiseHTML);
  for (Integer Semaine = 1; Semaine <= 52; ++Semaine) P.D(Semaine == 17 ? 46000.5 : 0.0);
  P.C(cCalendrier);
  TOctetsBloc N;
  N.C(CanariArticle).C(30).C(0).Chaine(u"Onglet").C(49).C(TypeHttpBoolean).Chaine(u"1").Chaine(u"0").B(true);
  N.C(4).C(2).B(false).B(true).B(false).B(true);
  VerifierAllerRetourFichier(
      FDossier.Fichier("publications.vlt"), {{u"PUBLICATION", P.Octets()}, {u"PUBLICATIONSURINTERNET", N.Octets()}},
      [](TBaseDorEssai&) {}, Remplir,
      [](TBaseDorEssai& Relue) {
        const TypePublication L = LuParIdent<TXiPublication>(Relue, 20);
        EXPECT_EQ(L.GenreRessourceEx, GroupeEx);
        EXPECT_EQ(L.NumeroRessource, NumeroDeIdentEssai<TXiGroupe>(Relue, cGroupe));
        EXPECT_EQ(L.GenrePublication, gpKrtActualiseHTML);
        EXPECT_EQ(L.DatesPublication[TypeIntervalleDomaineHebdomadaire{17}], 46000.5);
        EXPECT_EQ(L.NumeroCalendrier, NumeroDeIdentEssai<TXiCalendrier>(Relue, cCalendrier));
        const TypePublicationSurInternet S = LuParIdent<TXiPublicationSurInternet>(Relue, 30);
        EXPECT_EQ(S.Nom, u"Onglet");
        EXPECT_EQ(S.Indice, 49u);
        EXPECT_EQ(S.TypeVariable, TypeHttpBoolean);
        EXPECT_EQ(S.Valeur, u"1");
        EXPECT_TRUE(S.ValeurModifie);
        EXPECT_EQ(S.RangParDefaut, 2u);
        EXPECT_TRUE(S.RangModifie == false && S.Publie && !S.PublieParDefaut && S.PublieModifie);
      });
}

TEST_F(PublicationsStockees, LesEnregistrementsAnciensEtHorsEnumeration) {
  {  // the timetabling product below 20: the genre byte's low seven bits, else the invalid genre
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {19, 0, 0, 0});
    Remplir(Base);
    const auto Octets = [&](Cardinal AIdent, Byte AGenre, Byte AKind) {
      TOctetsBloc O = EnregistrementEssai(Base);
      O.C(AIdent).Octet(AGenre).C(cGroupe).Octet(AKind);
      for (Integer I = 0; I < 52; ++I) O.D(0);
      return O.C(0).Octets();
    };
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"PUBLICATION"),
                 TOctetsBloc().Brut(Octets(1, 0x81, gpKrtHTML)).Brut(Octets(2, 7, gpKrtHTML)).Brut(Octets(3, 1, 9)).Octets(),
                 3, Erreur);
    EXPECT_EQ(LuParIdent<TXiPublication>(Base, 1).NumeroRessource, NumeroDeIdentEssai<TXiGroupe>(Base, cGroupe));
    EXPECT_EQ(LuParIdent<TXiPublication>(Base, 2).GenreRessourceEx, InvalideEx);
    // A kind outside its enumeration: the record's error, the first kind, the record kept.
    EXPECT_EQ(LuParIdent<TXiPublication>(Base, 3).GenrePublication, gpKrtImpression);
    EXPECT_NE(MessagesDe(Erreur).find(u"Ressource inexistante"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
  }
  {  // this product below 11: aligned, ANSI short texts, the type in one byte
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5, 0, 0});
    TOctetsBloc O = EnregistrementEssai(Base);
    O.C(40).C(0);
    ChaineCourteAnsi<30>(O, u"Espace").Octet(0).C(3).Octet(TypeHttpString);
    ChaineCourteAnsi<80>(ChaineCourteAnsi<80>(O, u"Bleu"), u"Vert").B(true).C(7).C(1).B(true).B(false).B(true).B(false);
    ASSERT_EQ(O.Octets().size(), EnregistrementEssai(Base).Octets().size() + 220u);
    LireSansErreur(Base, u"PUBLICATIONSURINTERNET", O.Octets());
    const TypePublicationSurInternet N = LuParIdent<TXiPublicationSurInternet>(Base, 40);
    EXPECT_EQ(N.Nom, u"Espace");
    EXPECT_EQ(N.Indice, 3u);
    EXPECT_EQ(N.TypeVariable, TypeHttpString);
    EXPECT_EQ(N.Valeur, u"Bleu");
    EXPECT_EQ(N.ValeurParDefaut, u"Vert");
    EXPECT_EQ(N.Rang, 7u);
    EXPECT_TRUE(N.RangModifie && !N.Publie && N.PublieParDefaut && !N.PublieModifie);
  }
  {  // the current type's four bytes: its low byte, outside the enumeration an error
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 0});
    TOctetsBloc O;
    O.C(CanariArticle).C(50).C(0).Chaine(u"X").C(0).C(0x0100 + 40).Chaine(u"").Chaine(u"").B(false);
    O.C(0).C(0).B(false).B(false).B(false).B(false);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"PUBLICATIONSURINTERNET"), O.Octets(), 1, Erreur);
    EXPECT_TRUE(Erreur);
    EXPECT_EQ(LuParIdent<TXiPublicationSurInternet>(Base, 50).TypeVariable, TypeHttpCategorie);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
