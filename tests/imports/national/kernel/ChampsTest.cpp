// Typed fields over external indices, the reference comparisons and the field registry.
#include <gtest/gtest.h>

#include <limits>

#include "imports/national/kernel/TableIndexee.h"
#include "imports/national/kernel/Transitoires.h"

namespace qv {
namespace essais_champs {

// Indices 0..3 given, 1 freed: live 0, 2, 3 at positions 0, 1, 2.
struct TColonnes : ::testing::Test {
  TColonnes() {
    // Indices are given before the fields receive values, as the fields translate an external
    // index to a position through G.
    for (Integer I = 0; I < 4; ++I) G.NouvelIndice();
    G.LibererIndiceExterne(1);
    // InsererValeur takes positions, not external indices: three values are inserted, one per live
    // index, although the highest index is 3.
    for (TCustomChamp* C : std::initializer_list<TCustomChamp*>{&Entiers, &Booleens, &References, &Interfaces})
      for (Integer P = 0; P < 3; ++P) C->InsererValeur(P);
  }
  // Must stay declared before the fields, which receive its address: members are built in the
  // order of declaration and destroyed in reverse, so G outlives them.
  TGestionnaireIndicesExternes G;
  TChampInteger Entiers{u"Code", false, &G, nullptr};
  TChampBooleen Booleens{u"Actif", false, &G, nullptr};
  TChampReference References{u"Lien", &G, nullptr, &DescriptionArticle<TArticle>(), true, RSR_ValeurParDefaut};
  TChampInterface Interfaces{u"Objet", false, &G, nullptr};
};

TEST_F(TColonnes, IndicesNonVivantsValeurVide) {
  Entiers.SetValeur(2, 7);
  Booleens.SetValeur(2, true);
  // The test needs a table address that is not null, so that the reference at index 2 differs from
  // the empty one; it does not follow the pointer itself.
  References.SetValeur(2, {5, reinterpret_cast<TCustomTable*>(&G)});
  // A freed index, one above the highest given, a negative one and the null index: reading gives
  // the empty value of the type, and writing changes nothing.
  for (Integer Indice : {1, 4, -1, KIndiceArticleNul}) {
    Entiers.SetValeur(Indice, 9);  // ignored
    EXPECT_EQ(Entiers.GetValeur(Indice), 0) << Indice;
    EXPECT_FALSE(Booleens.GetValeur(Indice)) << Indice;
    EXPECT_EQ(References.GetValeur(Indice), ReferenceArticleNulle) << Indice;
    EXPECT_TRUE(References.EstValeurNulle(Indice)) << Indice;
    EXPECT_FALSE(Interfaces.GetValeur(Indice)) << Indice;
  }
  EXPECT_EQ(Entiers.GetValeur(2), 7);
  EXPECT_EQ(Entiers.Tableau().GetElement(1), 7);  // external 2 is position 1
  EXPECT_TRUE(Booleens.GetValeur(2));
  EXPECT_FALSE(References.EstValeurNulle(2));
}

// The values are 4, 5 and 5 at indices 0, 2 and 3, so the same search gives 2 or 3 depending on
// the start and the direction.
TEST_F(TColonnes, ChercherDepuisLeDebutOuUnIndiceTrouve) {
  Entiers.SetValeur(0, 4);
  Entiers.SetValeur(2, 5);
  Entiers.SetValeur(3, 5);
  Integer Trouve = -1;
  EXPECT_TRUE(Entiers.Chercher(5, Trouve));
  EXPECT_EQ(Trouve, 2);
  // The start is included: from a found article, the same article.
  EXPECT_TRUE(Entiers.Chercher(5, Trouve, true, 2));
  EXPECT_EQ(Trouve, 2);
  EXPECT_TRUE(Entiers.Chercher(5, Trouve, true, 3));
  EXPECT_EQ(Trouve, 3);
  // The direction is reversed: the search starts from the last article and meets index 3 first.
  EXPECT_TRUE(Entiers.Chercher(5, Trouve, false));
  EXPECT_EQ(Trouve, 3);
  // The value exists at 2 and 3, yet a start that is not alive finds nothing. A failed search also
  // overwrites Trouve with KIndiceArticleNul, so the result of an earlier search does not survive.
  EXPECT_FALSE(Entiers.Chercher(5, Trouve, true, 1));  // a freed start
  EXPECT_EQ(Trouve, KIndiceArticleNul);
  EXPECT_FALSE(Entiers.Chercher(6, Trouve));
  EXPECT_EQ(Trouve, KIndiceArticleNul);
}

TEST_F(TColonnes, TableauToujoursTrieRefuseLesEcritures) {
  // From here on a write at a chosen place could break the order of the array, so SetValeur and
  // InsererValeur are both ignored without an exception: the value stays 0 and the count stays 3.
  Entiers.Tableau().SetToujoursTrie(true);
  Entiers.SetValeur(0, 3);
  Entiers.InsererValeur(0);
  EXPECT_EQ(Entiers.GetValeur(0), 0);
  EXPECT_EQ(Entiers.NombreValeurs(), 3);
}

TEST_F(TColonnes, CompacterEtExport) {
  TArrayOfInteger Tableau(false, 100, 100);
  for (Integer I = 0; I < 3; ++I) Tableau.Ajouter(I);
  Tableau.Compacter();
  EXPECT_EQ(Tableau.GetTaille(), 3);
  // Compacting an array that is already compact must change nothing.
  Tableau.Compacter();
  EXPECT_EQ(Tableau.GetTaille(), 3);

  TDocumentXml Document(u"racine");
  TNoeudXml Racine = Document.Racine();
  // Each call adds a new element under Racine and points Champ to it, whatever the kind of export;
  // three calls therefore leave three elements.
  for (TypeGenreContenuExportXML Genre : {gceReferentiel, gceSchema, gceData}) {
    TNoeudXml Champ;
    Entiers.SaveToXMLNode(Racine, Genre, Champ);
    EXPECT_EQ(Champ.Nom(), u"champ");
    EXPECT_EQ(Champ.Attribut(u"nom"), u"Code");
  }
  EXPECT_EQ(Racine.SelectionnerElements(u"champ").size(), 3u);
}

TEST(MethodesReferenceArticle, TableParAdresseDAbordPuisIndice) {
  // Made-up addresses that are compared and not followed by the test; the first is the lower one,
  // which fixes the expected order of the tables.
  auto* T1 = reinterpret_cast<TCustomTable*>(0x1000);
  auto* T2 = reinterpret_cast<TCustomTable*>(0x2000);
  struct Cas {
    TypeReferenceArticle A, B;
    Integer Mode;
    Integer Attendu;
  };
  // The table decides before the index: article 9 of T1 comes before article 1 of T2. Mode 1
  // reverses the result, so the same pair gives 1, and articles 1 and 2 of T1 go from -1 to 1.
  for (const Cas& C : {Cas{{9, T1}, {1, T2}, 0, -1}, Cas{{1, T2}, {9, T1}, 0, 1}, Cas{{1, T1}, {2, T1}, 0, -1},
                       Cas{{2, T1}, {2, T1}, 0, 0}, Cas{{1, T1}, {2, T1}, 1, 1}, Cas{{9, T1}, {1, T2}, 1, 1}})
    EXPECT_EQ(TMethodesReferenceArticle::Comparer(C.A, C.B, C.Mode), C.Attendu)
        << C.A.IndiceArticle << " " << C.B.IndiceArticle << " mode " << C.Mode;
  // A reference is null as soon as one of its two parts is missing. Index 0 is a real article, so
  // with a table it is not null.
  EXPECT_TRUE(TMethodesReferenceArticle::EstValeurNulle({KIndiceArticleNul, T1}));
  EXPECT_TRUE(TMethodesReferenceArticle::EstValeurNulle({0, nullptr}));
  EXPECT_FALSE(TMethodesReferenceArticle::EstValeurNulle({0, T1}));
}

TEST(RegistreChamps, NomDuTypeSansEgardALaCasse) {
  TArticle::DeclarerMetaInfo();
  EXPECT_TRUE(ClasseChampDuType(u"boolean"));
  EXPECT_TRUE(ClasseChampDuType(u"INTEGER"));
  EXPECT_FALSE(ClasseChampDuType(u"TypeInconnuDuNoyau"));
}

}  // namespace essais_champs
}  // namespace qv

namespace qv {
namespace essais_champs {

// One key field of each kind under each uniqueness rule.
#define QV_PROPRIETES_TArticleCles(P)                                                          \
  P(0, String, Nom, true, true, RSR_ValeurParDefaut) P(1, Integer, Rang, true, true, RSR_ValeurParDefaut) \
  P(2, Double, Mesure, true, true, RSR_ValeurParDefaut)
class TArticleCles : public TArticle {
  QV_ARTICLE(TArticleCles, TArticle)
};
QV_DEFINIR_CLASSE(TArticleCles, TArticle)

TEST(ChampsTypes, UniciteSelonLeTypeDeCle) {
  TBase Base(u"essai", false);
  TTable& T = *Base.CreerTable(ClasseArticleDe<TArticleCles>());
  EXPECT_NE(dynamic_cast<TChampString*>(T.GetChamp(0)), nullptr);
  EXPECT_NE(dynamic_cast<TChampReal*>(T.GetChamp(2)), nullptr);
  // A draft table outside the base, with one article that is rewritten for every case and offered
  // to T, which decides whether to take it.
  auto Brouillon = CreerPossede<TCustomTable>(ClasseArticleDe<TArticleCles>(), nullptr);
  const Integer B = Brouillon->AllouerArticle();
  auto* Nom = static_cast<TChampString*>(Brouillon->GetChamp(0));
  auto* Rang = static_cast<TChampInteger*>(Brouillon->GetChamp(1));
  auto* Mesure = static_cast<TChampReal*>(Brouillon->GetChamp(2));
  // The three fields are always rewritten together, so nothing remains from the previous case.
  // AjouterArticle answers KIndiceArticleNul when an index refuses the article.
  auto Creer = [&](const String& ANom, Integer ARang, Double AMesure) {
    Nom->SetValeur(B, ANom);
    Rang->SetValeur(B, ARang);
    Mesure->SetValeur(B, AMesure);
    return T.AjouterArticle({B, Brouillon.get()}) != KIndiceArticleNul;
  };
  // The indexes are created while the table is empty, so every article is checked against all
  // three. One duplicate key is enough for a refusal.
  const Integer ParNom = T.AjouterIndex(u"Nom", {0, dtTriCroissant, 0}, ruiCleUniqueSiNonNulle);
  const Integer ParRang = T.AjouterIndex(u"Rang", {1, dtTriCroissant, 0}, ruiCleUniqueSiNonNulle);
  const Integer ParMesure = T.AjouterIndex(u"Mesure", {2, dtTriCroissant, 0}, ruiCleUniqueSiNonNulle);
  const Double NaN = std::numeric_limits<Double>::quiet_NaN();
  struct Cas {
    const char16_t* Nom;
    Integer Rang;
    Double Mesure;
    bool Accepte;
    const char* Pourquoi;
  };
  // Each refused case repeats a single key, so the rule at work is known: "ABC" fails on the name
  // alone, "def" on the rank 1 alone, and "ghi" on the measure alone.
  for (const Cas& C : {Cas{u"abc", 1, 1.0, true, "first"},
                       Cas{u"ABC", 2, 2.0, false, "names differing by case only are equal"},
                       Cas{u"", 3, 3.0, true, "an empty name is null"},
                       Cas{u"", 4, 4.0, true, "any number of null names"},
                       Cas{u"def", 1, 5.0, false, "an integer is never null: 1 again is a duplicate"},
                       Cas{u"ghi", 5, 1.0 + 1e-13, false, "reals within the tolerance are equal"},
                       Cas{u"jkl", 6, NaN, true, "NaN is null"},
                       Cas{u"mno", 7, NaN, true, "any number of NaN"}})
    EXPECT_EQ(Creer(C.Nom, C.Rang, C.Mesure), C.Accepte) << C.Pourquoi;
  // The cases abc, the two empty names, jkl and mno are accepted and numbered 1 to 5; a refused
  // article takes no number.
  EXPECT_EQ(T.NombreArticles(), 5);
  EXPECT_EQ(T.NumeroParPosition(1, ParNom), 2);  // the empty names (articles 2 and 3) sort first
  // The ranks accepted are 1, 3, 4, 6 and 7, so the fifth position holds the last article, mno.
  EXPECT_EQ(T.NumeroParPosition(5, ParRang), 5);
  EXPECT_NE(ParMesure, KIndiceArticleNul);
}

#define QV_PROPRIETES_TArticleLiens(P) P(0, TArticleCles*, Cle, true, false, RSR_ValeurParDefaut)
class TArticleLiens : public TArticle {
  QV_ARTICLE(TArticleLiens, TArticle)
};
QV_DEFINIR_CLASSE(TArticleLiens, TArticle)

TEST(ChampReference, AnnulerEtRegleDeLaValeurParDefaut) {
  TBase Base(u"essai", false);
  TTable& Cles = *Base.CreerTable(ClasseArticleDe<TArticleCles>());
  TTable& Liens = *Base.CreerTable(ClasseArticleDe<TArticleLiens>());
  const Integer Cle = Cles.AllouerArticle();
  auto* Champ = static_cast<TChampReference*>(Liens.GetChamp(0));
  // Articles 0, 1 and 2 refer to the same key, so that a single cancellation has several
  // references to find.
  for (int I = 0; I < 3; ++I) Champ->SetReference(Cle, &Cles, Liens.AllouerArticle());
  // A valid index without a table is still a null reference, as article 3 shows.
  Champ->SetReference(Cle, nullptr, Liens.AllouerArticle());
  EXPECT_TRUE(Champ->EstValeurNulle(3));
  // Under RSR_ValeurParDefaut without null allowed, no reference holds while the target class
  // gives no default article.
  EXPECT_FALSE(Champ->ReferenceValide({Cle, &Cles}));
  EXPECT_FALSE(Champ->ReferenceValide(ReferenceArticleNulle));
  // One call clears the reference in all three articles. The result says whether something was
  // cleared, hence false when the same call is made again below.
  EXPECT_TRUE(Champ->AnnulerReferences({Cle, &Cles}));
  for (Integer I = 0; I < 3; ++I) EXPECT_TRUE(Champ->EstValeurNulle(I)) << I;
  EXPECT_FALSE(Champ->AnnulerReferences({Cle, &Cles}));
}

}  // namespace essais_champs
}  // namespace qv

namespace qv {
namespace essais_champs {

TEST_F(TColonnes, EvenementDeModification) {
  int Modifications = 0;
  Entiers.SetSurModification([&](TCustomChamp* AChamp) {
    EXPECT_EQ(AChamp, &Entiers);
    ++Modifications;
  });
  // Built on the same G as Entiers, so index 3 means the same position in both fields. It needs
  // its three values before index 3 can be written.
  TChampInteger Source(u"Source", false, &G, nullptr);
  for (Integer P = 0; P < 3; ++P) Source.InsererValeur(P);
  Source.SetValeur(3, 8);
  Entiers.SetValeur(0, 1);  // no event
  EXPECT_EQ(Modifications, 0);
  // Unlike SetValeur, copying a value raises the event, once, on the field that receives it.
  Entiers.CopierValeur(&Source, 3, 0);
  EXPECT_EQ(Entiers.GetValeur(0), 8);
  EXPECT_EQ(Modifications, 1);
  Entiers.SupprimerValeur(0);
  EXPECT_EQ(Modifications, 2);
  // The source must be a field of the same type: a boolean field is refused with an exception, not
  // converted.
  EXPECT_THROW(Entiers.CopierValeur(&Booleens, 0, 0), EInvalidCast);
}

TEST(ChampsTypes, SansEvenementDansUneTableDeTransitoires) {
  // The table is obtained from the manager and not created here, so what the test changes on it
  // may outlast the test.
  TTableDeTransitoires* T = TGestionnaireTablesTransitoires::TableDeTransitoires(ClasseArticleDe<TArticleCles>());
  EXPECT_TRUE(T->EstTableDeTransitoires());
  int Modifications = 0;
  T->GetChamp(1)->SetSurModification([&](TCustomChamp*) { ++Modifications; });
  TRef<TArticle> A = T->CreerArticle(nullptr, KIndiceArticleNul);
  TRef<TArticle> B = T->CreerArticle(nullptr, KIndiceArticleNul);
  // The same kind of copy raises the event on an ordinary field, as EvenementDeModification shows;
  // here the handler is set and must not be called.
  T->GetChamp(1)->CopierValeur(T->GetChamp(1), A->Indice(), B->Indice());
  EXPECT_EQ(Modifications, 0);
  // The handler refers to the local variable Modifications, so it is taken off before the variable
  // disappears, and before the collection below touches the table.
  T->GetChamp(1)->SetSurModification({});
  TRef<IErreur> Erreur;
  T->Collecter({OC_Globale}, Erreur);
}

}  // namespace essais_champs
}  // namespace qv
