// The web publication's menus, categories and answer lists on a stored school base: the layout
// each base gets, the current records read and written back alike, the older records converted
// (the categories' origins recovered from their default names), and the four built-in
// categories found, adopted or created with their pictures.
#include <array>
#include <filesystem>

#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "core/base/Chaines.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/ModulesRessources.h"
#include "core/systeme/QVPath.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/communication/NetTableDor_InternetAliment.h"
#include "school/stored/communication/NetTableDor_InternetCategorie.h"
#include "school/stored/communication/NetTableDor_InternetEnumere.h"
#include "school/stored/communication/NetTableDor_InternetListeReponse.h"
#include "school/stored/communication/NetTableDor_InternetRelationRepasAliment.h"
#include "school/stored/communication/NetTableDor_InternetRepas.h"
#include "school/tables/communication/TableDor_InternetAliment.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEnumere.h"
#include "school/tables/communication/TableDor_InternetListeReponse.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/communication/TableDor_InternetRepas.h"
#include "school/tables/communication/TableCP_FichierExterne.h"

namespace qv {
namespace test {
namespace {

// Feeds menus, categories and answer lists to bases of several products and versions, as
// hand-built records or through real base files, and checks the articles that result. Records name
// each other by ident while the tables refer by article number, so the tests look articles up by
// ident and then follow the numbers. ArticlesMenus and CreerImageCategories go together: the
// category made by the first names picture 60, which the second creates and which must exist
// before the category is read. The last two tests run the creation of the initial categories
// directly, on writable and read-only bases.
class PublicationInternetStockee : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  // A base whose categories' pictures (genre 6) live under the test's folder.
  void Charger(TBaseDorEssai& ABase, TypeProduitQuorvale AProduit, std::initializer_list<Byte> AVersion) {
    ConfigurerGenresFichiersExternes(ABase, {{6, FDossier.Chemin() / "images"}});
    ABase.Charger(AProduit, AVersion);
  }
};

TEST_F(PublicationInternetStockee, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  // Stored sizes count the fields without padding, a text taking 4 bytes in the current records: a
  // food is ident 4, text 4 and dish 1, so 9; a meal is 4 + 8 + 4 + 1, so 17.
  EXPECT_EQ(InfoType<TypeNetInternetAliment>()->FTailleStockee, 9);
  // Below 20 the text sits in the record at two bytes per character plus two for its length: 4 +
  // (2 + 2 * 100) + 1 makes 207.
  EXPECT_EQ(InfoType<TypeNetInternetAlimentDorAvant2000>()->FTailleStockee, 207);
  // The oldest records are raw memory images, so sizeof with its padding is what counts: 4 + 101 +
  // 1 is 106, rounded up to 108.
  EXPECT_EQ(sizeof(TypeNetInternetAlimentVLTAvant11_0_0), 108u);
  EXPECT_EQ(InfoType<TypeNetInternetRepas>()->FTailleStockee, 17);
  EXPECT_EQ(InfoType<TypeNetInternetRepasDorAvant2000>()->FTailleStockee, 315);
  EXPECT_EQ(sizeof(TypeNetInternetRepasVLTAvant11_0_0), 168u);
  EXPECT_EQ(InfoType<TypeNetInternetRelationRepasAliment>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetInternetCategorie>()->FTailleStockee, 15);
  EXPECT_EQ(InfoType<TypeNetInternetCategorieVLTAvantDorvan>()->FTailleStockee, 214);
  // This one needs no padding: 4 + 51 + 51 + 1 + 1 is already 108, so the field-by-field size is
  // also the raw one.
  EXPECT_EQ(InfoType<TypeNetInternetCategorieVLTAvant11_0_0>()->FTailleStockee, 108);
  EXPECT_EQ(InfoType<TypeNetInternetEnumere>()->FTailleStockee, 9);
  EXPECT_EQ(InfoType<TypeNetInternetEnumereDorAvant2000>()->FTailleStockee, 47);
  EXPECT_EQ(sizeof(TypeNetInternetEnumereVLTAvant11_0_0), 28u);
  EXPECT_EQ(InfoType<TypeNetInternetListeReponse>()->FTailleStockee, 16);
  EXPECT_EQ(InfoType<TypeNetInternetListeReponseDorAvant2000>()->FTailleStockee, 74);
  EXPECT_EQ(sizeof(TypeNetInternetListeReponseVLTAvant11_0_0), 44u);
  // An empty name means that the base has no layout for the table. The oldest layouts belong to
  // PQV_VELTRAC alone: PQV_ZQ at 8 gets the below-20 layout for meals, and the current one for
  // categories, whose older layouts are tied to PQV_VELTRAC.
  VerifierLayouts({
      {u"INTERNETALIMENT", PQV_VELTRAC, {10}, u"TNetInternetAlimentVLTAvant11_0_0"},
      {u"INTERNETALIMENT", PQV_VELTRAC, {15}, u"TNetInternetAlimentDorAvant2000"},
      {u"INTERNETALIMENT", PQV_KRT, {15}, u""},
      {u"INTERNETALIMENT", PQV_KRT, {16, 0, 0, 0}, u"TNetInternetAlimentDorAvant2000"},
      {u"INTERNETALIMENT", PQV_DORVAN, {20, 0, 0, 0}, u"TNetInternetAliment"},
      {u"INTERNETREPAS", PQV_VELTRAC, {10}, u"TNetInternetRepasVLTAvant11_0_0"},
      {u"INTERNETREPAS", PQV_ZQ, {8}, u"TNetInternetRepasDorAvant2000"},
      {u"INTERNETRELATIONREPASALIMENT", PQV_VELTRAC, {10}, u"TNetInternetRelationRepasAlimentVLTAvant11_0_0"},
      {u"INTERNETRELATIONREPASALIMENT", PQV_VELTRAC, {11}, u"TNetInternetRelationRepasAliment"},
      {u"INTERNETENUMERE", PQV_VELTRAC, {19}, u"TNetInternetEnumereDorAvant2000"},
      {u"INTERNETLISTEREPONSE", PQV_VELTRAC, {10}, u"TNetInternetListeReponseVLTAvant11_0_0"},
      {u"INTERNETLISTEREPONSE", PQV_VELTRAC, {20}, u"TNetInternetListeReponse"},
      {u"INTERNETCATEGORIE", PQV_VELTRAC, {10}, u"TNetInternetCategorieVLTAvant11_0_0"},
      {u"INTERNETCATEGORIE", PQV_VELTRAC, {19}, u"TNetInternetCategorieVLTAvantDorvan"},
      {u"INTERNETCATEGORIE", PQV_KRT, {19}, u""},
      {u"INTERNETCATEGORIE", PQV_ZQ, {8}, u"TNetInternetCategorie"},
  });
}

// One current article of each table, in the order of their references, their idents from AIdent
// on; the category's picture is the external file of ident 60.
std::vector<TArticleStocke> ArticlesMenus(Cardinal AIdent, TypeOrigineCreationInternetCategorie AOrigine,
                                             const String& ACategorie) {
  // Kept by name because other articles refer to them. Starting from 101, the food is 101, the
  // meal 102, their relation 103, the category 104, the list 105 and its answer 106; the file test
  // looks up 103, 104 and 106.
  const Cardinal Aliment = AIdent, Repas = AIdent + 1, Enumere = AIdent + 4;
  return {
      {u"INTERNETALIMENT", TOctetsBloc().C(CanariArticle).C(Aliment).Chaine(u"Frites").Octet(Accompagnement).Octets()},
      {u"INTERNETREPAS", TOctetsBloc().C(CanariArticle).C(Repas).D(45000).Chaine(u"Déjeuner").B(true).Octets()},
      {u"INTERNETRELATIONREPASALIMENT", TOctetsBloc().C(CanariArticle).C(AIdent + 2).C(Repas).C(Aliment).Octets()},
      {u"INTERNETCATEGORIE",
       TOctetsBloc().C(CanariArticle).C(AIdent + 3).Octet(AOrigine).Chaine(ACategorie).B(true).B(false).C(60).Octets()},
      {u"INTERNETENUMERE", TOctetsBloc().C(CanariArticle).C(Enumere).Chaine(u"Oui ou non").B(false).Octets()},
      {u"INTERNETLISTEREPONSE", TOctetsBloc().C(CanariArticle).C(AIdent + 5).C(Enumere).C(2).Chaine(u"Non").Octets()},
  };
}

// The categories' picture of ident 60.
void CreerImageCategories(TBaseDorEssai& ABase) {
  // Makes the record only, with no picture on disk. Genre 6 is the one whose folder the fixture
  // configures.
  TypeFichierExterne Image{};
  Image.Ident = 60;
  Image.Genre = 6;
  Image.CheminRelatif = u"sorties.jpg";
  ABase.Xi().Table<TXiFichierExterne>()->CreerArticleSansControle(Image);
}

TEST_F(PublicationInternetStockee, LesEnregistrementsCourantsSeRelisentEtSEcriventALIdentique) {
  TBaseDorEssai Base;
  Charger(Base, PQV_VELTRAC, {21});
  // Must come before the articles are read, since the category refers to this picture by its
  // ident.
  CreerImageCategories(Base);
  VerifierArticlesReecrits(Base, ArticlesMenus(1, OCIC_Pre_Sorties, u"Sorties"));
  // The record holds ident 60, but the table holds the picture's article number, 1, as it is the
  // first external file of the base.
  EXPECT_EQ(Base.Xi().Table<TXiInternetCategorie>()->Lire(1).NumeroFichierExterne, 1u);
}

// A new base file of this product (its four built-in categories made at creation) keeps one
// article of each table, their references and the category's picture.
TEST_F(PublicationInternetStockee, UneBaseFichierRelitChaqueTableALIdentique) {
  TServicesConversionPublies Services;
  const auto Configurer = [this](TBaseDorEssai& B) { ConfigurerGenresFichiersExternes(B, {{6, FDossier.Chemin() / "images"}}); };
  // Idents from 101 stay clear of the built-in categories already in the new file, and a user
  // category named Voyages can't be taken for one of them.
  VerifierAllerRetourFichier(FDossier.Fichier("menus.vlt"), ArticlesMenus(101, OCIC_Utilisateur, u"Voyages"),
                             Configurer, &CreerImageCategories, [](TBaseDorEssai& Relue) {
                               TBaseXiVlt& X = Relue.Xi();
                               const auto& Relations = *X.Table<TXiInternetRelationRepasAliment>();
                               // Found by ident, as the article's number in the reopened base is
                               // not known beforehand. The numbers it holds then lead to the meal
                               // and the food.
                               const TypeInternetRelationRepasAliment R = Relations.Lire(Relations.NumeroDeIdent(103));
                               EXPECT_EQ(X.Table<TXiInternetRepas>()->Lire(R.NumeroInternetRepas).Nom, u"Déjeuner");
                               EXPECT_EQ(X.Table<TXiInternetAliment>()->Lire(R.NumeroInternetAliment).Nom, u"Frites");
                               const auto& Categories = *X.Table<TXiInternetCategorie>();
                               const TypeInternetCategorie C = Categories.Lire(Categories.NumeroDeIdent(104));
                               EXPECT_EQ(C.Nom, u"Voyages");
                               EXPECT_EQ(X.Table<TXiFichierExterne>()->Lire(C.NumeroFichierExterne).CheminRelatif,
                                         u"sorties.jpg");
                               const auto& Reponses = *X.Table<TXiInternetListeReponse>();
                               const TypeInternetListeReponse L = Reponses.Lire(Reponses.NumeroDeIdent(106));
                               EXPECT_EQ(X.Table<TXiInternetEnumere>()->Lire(L.NumeroEnumere).Nom, u"Oui ou non");
                               EXPECT_EQ(L.Texte, u"Non");
                             });
}

// A base file whose dishes hold one name twice (in two cases) keeps the first and reports the
// second with both idents; saved, it reads again without an error.
TEST_F(PublicationInternetStockee, UnPlatEnDoubleEstSignalePuisLaBaseSeRelitSansErreur) {
  const String Nom = FDossier.Fichier("plats.vlt");
  const auto Configurer = [this](TBaseDorEssai& B) {
    ConfigurerGenresFichiersExternes(B, {{6, FDossier.Chemin() / "images"}});
  };
  {
    // The inner scope destroys this base before the file is opened again below.
    TBaseDorEssai Base;
    Configurer(Base);
    Base.Creer(Nom);
    TBytes Octets;
    // The names differ only in case, so the second is a duplicate only if the index ignores case.
    for (const auto& [Ident, Plat] : {std::pair<Cardinal, const char16_t*>{7, u"Frites"}, {9, u"FRITES"}}) {
      const TBytes Un = TOctetsBloc().C(CanariArticle).C(Ident).Chaine(Plat).Octet(Accompagnement).Octets();
      Octets.insert(Octets.end(), Un.begin(), Un.end());
    }
    TRef<IErreur> Erreur;
    // Two records are announced and read together; the duplicate must not prevent the first from
    // being kept.
    LireArticles(StockeeDe(Base, u"INTERNETALIMENT"), Octets, 2, Erreur);
    ASSERT_TRUE(Erreur);
    const String Message = MessagesErreur(Erreur.get());
    // The message names the rejected ident first and the ident that already holds the key second,
    // so 9 then 7.
    EXPECT_NE(Message.find(u"INTERNETALIMENT : Erreur de création - TIndexComparaison_ : l'article d'ident 9 a la clé "
                           u"de l'article d'ident 7"),
              String::npos)
        << StringVersUtf8(Message);
    const TXiInternetAliment& Aliments = *Base.Xi().Table<TXiInternetAliment>();
    ASSERT_EQ(Aliments.NombreArticles(), 1u);
    EXPECT_EQ(Aliments.Lire(Aliments.NumeroDeIdent(7)).Nom, u"Frites");
    Base.Enregistrer();
  }
  // The opening keeps its reading's errors to itself: the saved files read from a stream give them.
  TBaseDorEssai Relue;
  Configurer(Relue);
  Relue.Ouvrir(Nom);
  TBinaryFormatter Flux(nullptr, true);
  Relue.Net().EcrireFichiersDansFlux(&Flux, true);
  // Writing leaves the stream at its end; without going back to the start, the reading would find
  // nothing.
  Flux.GetFlux()->SetPosition(0);
  TBaseDorEssai Recue;
  Configurer(Recue);
  // This base neither loads nor opens anything, so its version is set by hand, to the program's,
  // before the stream is read.
  Recue.Net().SetVersion(Recue.Net().GetVersionProgramme(), true);
  TRef<IErreur> Erreur;
  Recue.Net().LireDepuisFlux(&Flux, nullptr, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  EXPECT_EQ(Recue.Xi().Table<TXiInternetAliment>()->NombreArticles(), 1u);
}

TEST_F(PublicationInternetStockee, LesEnregistrementsAnciensSontConvertis) {
  {
    // This product below 11: aligned raw records, counted ANSI strings.
    TBaseDorEssai Base;
    Charger(Base, PQV_VELTRAC, {10});
    // Raw records have no marker in front. The two zero bytes after the dish are the padding that
    // brings 4 + 101 + 1 up to 108.
    TOctetsBloc Aliment;
    Aliment.C(7);
    ChaineCourteAnsi<100>(Aliment, u"Pâtes").Octet(PlatPrincipal).Octet(0).Octet(0);
    TOctetsBloc Categorie;
    Categorie.C(8);
    ChaineCourteAnsi<50>(Categorie, u"Nos sorties");
    // The default name, not the name shown, gives the origin, and its case doesn't matter: SORTIES
    // makes this a built-in category although it is called "Nos sorties".
    ChaineCourteAnsi<50>(Categorie, u"SORTIES").B(true).B(true);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"INTERNETALIMENT"), Aliment.Octets(), 1, Erreur);
    LireArticles(StockeeDe(Base, u"INTERNETCATEGORIE"), Categorie.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur);
    const TypeInternetAliment A = Base.Xi().Table<TXiInternetAliment>()->Lire(1);
    EXPECT_EQ(A.Nom, u"Pâtes");
    EXPECT_EQ(A.Plat, PlatPrincipal);
    const TypeInternetCategorie C = Base.Xi().Table<TXiInternetCategorie>()->Lire(1);
    EXPECT_EQ(C.Nom, u"Nos sorties");
    EXPECT_EQ(C.OrigineCreation, OCIC_Pre_Sorties);
  }
  {
    // This product at 11: the default name "divers" in lower case.
    TBaseDorEssai Base;
    Charger(Base, PQV_VELTRAC, {11});
    TypeNetInternetCategorieVLTAvantDorvan N{};
    N.Ident = 9;
    // Deliberately unlike the default name, to show that a renamed category still gets its origin
    // back.
    N.Nom = TypeChaineCourte50(u"Autres");
    N.NomParDefaut = TypeChaineCourte50(u"divers");
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"INTERNETCATEGORIE"), OctetsChampParChamp(N), 1, Erreur);
    EXPECT_EQ(Base.Xi().Table<TXiInternetCategorie>()->Lire(1).OrigineCreation, OCIC_Pre_Divers);
    // An empty default name means a user's category. Case is ignored but blanks are not trimmed:
    // "arts" is recognised, while "Divers " with its trailing space is not.
    const std::pair<const char16_t*, TypeOrigineCreationInternetCategorie> Noms[] = {
        {u"", OCIC_Utilisateur}, {u"Sports", OCIC_Pre_EvenementsSportifs}, {u"arts", OCIC_Pre_EvenementsArtistiques},
        {u"Divers ", OCIC_Utilisateur}};
    for (const auto& [Nom, Origine] : Noms) EXPECT_EQ(OrigineCategorieInternetDeNomParDefaut(Nom), Origine);
  }
  {
    // Any product below 20 but this product's oldest: the short texts.
    TBaseDorEssai Base;
    Charger(Base, PQV_KRT, {17});
    // The list's reference is left at 0, which is what causes the error expected below.
    TypeNetInternetListeReponseDorAvant2000 N{};
    N.Ident = 10;
    N.RangAffiche = 3;
    N.Texte = TypeChaineCourte30(u"Peut-être");
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"INTERNETLISTEREPONSE"), OctetsChampParChamp(N), 1, Erreur);
    EXPECT_TRUE(Erreur);  // no list of ident 0: the required reference is reported
    // The error is reported but the article is still created, with its text converted.
    EXPECT_EQ(Base.Xi().Table<TXiInternetListeReponse>()->Lire(1).Texte, u"Peut-être");
  }
}

// A food, a meal, an answer list and one of its answers in each older size: this product's below
// 11 (aligned, counted ANSI texts, no marker) and any base's below 20 (packed, short texts) read
// alike.
TEST_F(PublicationInternetStockee, LesMenusEtListesDeChaqueTailleAncienneSontConvertis) {
  struct TCas {
    std::initializer_list<Byte> Version;
    TBytes Aliment, Repas, Enumere, Reponse;
    std::array<size_t, 4> Tailles;  // of the records, after the marker when there is one
    // Bytes of CanariArticle before the record: 4 where there is a marker, otherwise 0.
    size_t Marqueur;
  };
  TOctetsBloc AlimentVlt, RepasVlt, EnumereVlt, ReponseVlt, AlimentDor, RepasDor, EnumereDor, ReponseDor;
  ChaineCourteAnsi<100>(AlimentVlt.C(7), u"Pâtes").Octet(PlatPrincipal).Octet(0).Octet(0);
  // The zero after the ident is the alignment gap that puts the date at offset 8: 4 + 4 + 8 + 151
  // + 1 gives 168, with no padding left at the end.
  ChaineCourteAnsi<150>(RepasVlt.C(8).C(0).D(45000), u"Déjeuner").B(true);
  ChaineCourteAnsi<20>(EnumereVlt.C(9), u"Oui ou non").B(true).Octet(0).Octet(0);
  // Three numbers, a text of 31 bytes and one byte of padding: 12 + 31 + 1 gives 44.
  ChaineCourteAnsi<30>(ReponseVlt.C(10).C(9).C(2), u"Non").Octet(0);
  // Packed form: after the 4-byte marker come 4 + 202 + 1, so 207 bytes with nothing between the
  // fields.
  ChaineCourte<100>(AlimentDor.C(CanariArticle).C(7), u"Pâtes").Octet(PlatPrincipal);
  ChaineCourte<150>(RepasDor.C(CanariArticle).C(8).D(45000), u"Déjeuner").B(true);
  ChaineCourte<20>(EnumereDor.C(CanariArticle).C(9), u"Oui ou non").B(true);
  ChaineCourte<30>(ReponseDor.C(CanariArticle).C(10).C(9).C(2), u"Non");
  const TCas Cas[] = {
      {{10}, AlimentVlt.Octets(), RepasVlt.Octets(), EnumereVlt.Octets(), ReponseVlt.Octets(), {108, 168, 28, 44}, 0},
      {{19}, AlimentDor.Octets(), RepasDor.Octets(), EnumereDor.Octets(), ReponseDor.Octets(), {207, 315, 47, 74}, 4},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(static_cast<int>(*C.Version.begin()));
    TBaseDorEssai Base;
    Charger(Base, PQV_VELTRAC, C.Version);
    // The answer lists come before the answers, because the answer names list 9, which has to
    // exist when it is read.
    const std::pair<const char16_t*, const TBytes*> Articles[] = {{u"INTERNETALIMENT", &C.Aliment},
                                                                  {u"INTERNETREPAS", &C.Repas},
                                                                  {u"INTERNETENUMERE", &C.Enumere},
                                                                  {u"INTERNETLISTEREPONSE", &C.Reponse}};
    for (size_t I = 0; I < 4; ++I) {
      // Checks the hand-built bytes first, so that a mistake in building them isn't taken for a
      // conversion error.
      ASSERT_EQ(Articles[I].second->size(), C.Marqueur + C.Tailles[I]);
      TRef<IErreur> Erreur;
      LireArticles(StockeeDe(Base, Articles[I].first), *Articles[I].second, 1, Erreur);
      // The text after << is evaluated only when the expectation fails, so MessagesErreur is
      // called here only with an error present.
      EXPECT_FALSE(Erreur) << StringVersUtf8(Articles[I].first) << " " << StringVersUtf8(MessagesErreur(Erreur.get()));
    }
    TBaseXiVlt& X = Base.Xi();
    const TypeInternetAliment A = X.Table<TXiInternetAliment>()->Lire(1);
    EXPECT_EQ(A.Ident, 7u);
    EXPECT_EQ(A.Nom, u"Pâtes");
    EXPECT_EQ(A.Plat, PlatPrincipal);
    const TypeInternetRepas R = X.Table<TXiInternetRepas>()->Lire(1);
    EXPECT_EQ(R.Date, 45000);
    EXPECT_EQ(R.Nom, u"Déjeuner");
    EXPECT_TRUE(R.Publie);
    const TypeInternetEnumere E = X.Table<TXiInternetEnumere>()->Lire(1);
    EXPECT_EQ(E.Nom, u"Oui ou non");
    EXPECT_TRUE(E.ChoixMultiple);
    const TypeInternetListeReponse L = X.Table<TXiInternetListeReponse>()->Lire(1);
    // The record named the list by ident 9; the table holds its article number, 1.
    EXPECT_EQ(L.NumeroEnumere, 1u);
    EXPECT_EQ(L.RangAffiche, 2u);
    EXPECT_EQ(L.Texte, u"Non");
  }
}

TEST_F(PublicationInternetStockee, LesCategoriesPredefiniesSontCreeesAvecLeursImagesDansUneBaseDuProduit) {
  // Notes the external files made during the test; their count is compared at the end.
  TServicesConversionPublies Services;
  TBaseDorEssai Base;
  Charger(Base, PQV_VELTRAC, {21});
  TXiInternetCategorie& Table = *Base.Xi().Table<TXiInternetCategorie>();
  TypeInternetCategorie Divers{};
  Divers.Ident = 100;  // above the idents the checked creations give
  Divers.Nom = u"Divers";
  const Cardinal NumeroDivers = Table.CreerArticleSansControle(Divers);
  // The last argument tells whether the base is read-only; false lets categories and pictures be
  // created.
  Base.Xi().InitialiserArticlesInitiaux(&TXiInternetCategorie::Classe(), false);
  // Four and not five: the existing Divers is recognised by its name and adopted, so only three
  // categories are added.
  ASSERT_EQ(Table.NombreArticles(), 4);
  EXPECT_EQ(Table.Lire(NumeroDivers).OrigineCreation, OCIC_Pre_Divers);
  for (Cardinal N = 1; N <= 4; ++N) {
    const TypeInternetCategorie C = Table.Lire(N);
    EXPECT_NE(C.OrigineCreation, OCIC_Utilisateur);
    // This includes the adopted Divers, which had no picture before the initialisation.
    ASSERT_NE(C.NumeroFichierExterne, 0u) << N;
    const TypeFichierExterne F = Base.Xi().Table<TXiFichierExterne>()->Lire(C.NumeroFichierExterne);
    EXPECT_EQ(F.Genre, 6u);
    // The picture must be a real file at the full path, not just a record in the table.
    EXPECT_TRUE(std::filesystem::exists(detail::CheminSysteme(Base.Xi().Table<TXiFichierExterne>()->GetCheminComplet(
        C.NumeroFichierExterne))));
  }
  // The pictures are JPEG images.
  const auto Image = ChercherRessource(HInstancePrincipal, "ActualiteSport");
  // These two checks stop the test before the resource is dereferenced and its first bytes are
  // read.
  ASSERT_TRUE(Image);
  ASSERT_GT(Image->size(), 4u);
  // A JPEG stream starts with the bytes FF D8, its start-of-image marker.
  EXPECT_EQ((*Image)[0], 0xFF);
  EXPECT_EQ((*Image)[1], 0xD8);
  // A second initialisation creates nothing more.
  const size_t Fichiers = Services->FFichiersExternes.size();
  Base.Xi().InitialiserArticlesInitiaux(&TXiInternetCategorie::Classe(), false);
  EXPECT_EQ(Table.NombreArticles(), 4);
  EXPECT_EQ(Services->FFichiersExternes.size(), Fichiers);
}

TEST_F(PublicationInternetStockee, UneAutreBaseNAPasDImagesEtUneBaseEnLectureSeuleNeCreeRien) {
  TServicesConversionPublies Services;
  {
    TBaseDorEssai Base;
    Charger(Base, PQV_KRT, {21});
    // The four categories are created for this product too, but without pictures.
    Base.Xi().InitialiserArticlesInitiaux(&TXiInternetCategorie::Classe(), false);
    const TXiInternetCategorie& Table = *Base.Xi().Table<TXiInternetCategorie>();
    ASSERT_EQ(Table.NombreArticles(), 4);
    for (Cardinal N = 1; N <= 4; ++N) EXPECT_EQ(Table.Lire(N).NumeroFichierExterne, 0u);
  }
  {
    TBaseDorEssai Base;
    Charger(Base, PQV_VELTRAC, {21});
    TXiInternetCategorie& Table = *Base.Xi().Table<TXiInternetCategorie>();
    TypeInternetCategorie Arts{};
    Arts.Ident = 4;
    // Already has a built-in origin but no picture, while Sorties below has a built-in name but no
    // origin. A writable base would complete both, so each shows that a read-only one changes
    // nothing.
    Arts.OrigineCreation = OCIC_Pre_EvenementsArtistiques;
    Arts.Nom = u"Arts";
    Table.CreerArticleSansControle(Arts);
    TypeInternetCategorie Sorties{};
    Sorties.Ident = 5;
    Sorties.Nom = u"Sorties";
    const Cardinal NumeroSorties = Table.CreerArticleSansControle(Sorties);
    // Read-only: the two missing categories are not created, Sorties keeps its user origin and
    // Arts stays without a picture.
    Base.Xi().InitialiserArticlesInitiaux(&TXiInternetCategorie::Classe(), true);
    EXPECT_EQ(Table.NombreArticles(), 2);
    EXPECT_EQ(Table.Lire(NumeroSorties).OrigineCreation, OCIC_Utilisateur);
    // Article 1 is Arts, the first one created above.
    EXPECT_EQ(Table.Lire(1).NumeroFichierExterne, 0u);
    EXPECT_TRUE(Services->FFichiersExternes.empty());
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
