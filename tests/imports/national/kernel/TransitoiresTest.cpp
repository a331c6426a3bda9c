// Transient articles: slots, bindings to originals, write-through, deletion and collection.
#include <gtest/gtest.h>

#include "imports/national/kernel/Transitoires.h"
#include "imports/national/kernel/TableIndexee.h"

namespace qv {
namespace essais_transitoires {

// The accessors and the index below reach Nom by its number 0, so a renumbering here has to be
// carried to them.
#define QV_PROPRIETES_TArticleEleve(P) P(0, String, Nom, true, true, RSR_ValeurParDefaut) P(1, Integer, Age, true, true, RSR_ValeurParDefaut)
// The unique index on field 0 is what makes a second article of the same name fail in Creer. It is
// also the index 1 that the tests give to Chercher and Suivant.
class TArticleEleve : public TArticle {
  QV_ARTICLE(TArticleEleve, TArticle)
  static void DeclarerIndex(TTable* ATable) { ATable->AjouterIndex(u"Nom", {0, dtTriCroissant, 0}, ruiCleUnique); }
};
QV_DEFINIR_CLASSE(TArticleEleve, TArticle)

TTableDeTransitoires* Transitoires() {
  // The table belongs to the article class and not to a test's base, so its slots outlive the
  // fixture unless they are collected.
  return TGestionnaireTablesTransitoires::TableDeTransitoires(ClasseArticleDe<TArticleEleve>());
}
// Reads through the article's own table and slot, so it serves stored and transient articles
// alike. The unchecked cast holds because field 0 is declared as a String.
String Nom(TArticle* A) { return static_cast<TChampString*>(A->TableObjet()->GetChamp(0))->GetValeur(A->Indice()); }
void DefinirNom(TArticle* A, const String& ANom) {
  static_cast<TChampString*>(A->TableObjet()->GetChamp(0))->SetValeur(A->Indice(), ANom);
}
// Without a source article the new one is bound to no original, and a test binds it later with
// Creer or Chercher.
TRef<TArticle> Nouveau(const String& ANom) {
  TRef<TArticle> A = Transitoires()->CreerArticle(nullptr, KIndiceArticleNul);
  DefinirNom(A.get(), ANom);
  return A;
}

struct TTransitoires : ::testing::Test {
  TTransitoires() : Base(u"essai", false), Eleves(*Base.CreerTable(ClasseArticleDe<TArticleEleve>())) {}
  ~TTransitoires() override {
    // This body runs before the members are destroyed, so Base and its table still exist while the
    // articles bound to them are collected.
    TRef<IErreur> Erreur;
    Transitoires()->Collecter({OC_Globale}, Erreur);  // each case starts from an empty table
  }
  // Must stay declared before Eleves: members are initialised in declaration order, and Eleves
  // refers to a table that Base creates.
  TBase Base;
  TTable& Eleves;
};

TEST_F(TTransitoires, EmplacementsDistinctsPuisReutilises) {
  TRef<TArticle> Premier = Nouveau(u"Alice");
  TRef<TArticle> Second = Nouveau(u"Bruno");
  EXPECT_NE(Premier->Indice(), Second->Indice());
  EXPECT_TRUE(Premier->EstTransitoire());
  EXPECT_TRUE(EstReferenceNulle(Premier->GetReference()));
  // Slot and address are noted before the release, to be compared with those of the next article
  // created.
  const Integer Emplacement = Premier->Indice();
  TArticle* Objet = Premier.get();
  Premier->LibererTransitoire();
  EXPECT_EQ(Nom(Premier.get()), u"");  // emptied
  TRef<TArticle> Troisieme = Transitoires()->CreerArticle(nullptr, KIndiceArticleNul);
  EXPECT_EQ(Troisieme->Indice(), Emplacement);
  // The object is reused along with its slot, so Premier, still held, now designates the same
  // article as Troisieme.
  EXPECT_EQ(Troisieme.get(), Objet);
}

TEST_F(TTransitoires, CreerLieSansRecopieEtModifierEcritLOriginal) {
  TRef<TArticle> A = Nouveau(u"Alice");
  TRef<IErreur> Erreur;
  ASSERT_TRUE(A->Creer(&Eleves, Erreur));
  EXPECT_EQ(A->GetTable(), &Eleves);
  // The number is that of the original in Eleves, not the transient slot.
  EXPECT_EQ(A->GetNumero(), 1);
  // With 0 as second argument GetArticle gives the stored article; the 1 used further down gives a
  // transient copy.
  EXPECT_EQ(Nom(Eleves.GetArticle(1, 0).get()), u"Alice");

  // A second article of the same name is refused, with the table's message.
  TRef<TArticle> Double = Nouveau(u"ALICE");
  // The index compares without regard to case, so "ALICE" collides with "Alice".
  EXPECT_FALSE(Double->Creer(&Eleves, Erreur));
  ASSERT_TRUE(Erreur);
  EXPECT_EQ(Erreur->GetMessage(), u"TArticleEleve.Creer : Impossible de créer l'article");
  // The outer message names the operation that failed, and the cause is in the first nested
  // result.
  EXPECT_EQ(Erreur->GetResultats()[0]->GetMessage(), u"Table de TArticleEleve : Création d'un doublon");

  DefinirNom(A.get(), u"Alicia");
  EXPECT_TRUE(A->Modifier(Erreur));
  EXPECT_EQ(Nom(Eleves.GetArticle(1, 0).get()), u"Alicia");

  // A copy made from the stored article holds its values and is bound to it.
  TRef<TArticle> Copie = Eleves.GetArticle(1, 1);
  EXPECT_TRUE(Copie->EstTransitoire());
  EXPECT_EQ(Nom(Copie.get()), u"Alicia");
  EXPECT_EQ(Copie->GetNumero(), 1);
}

TEST_F(TTransitoires, OriginalSupprimeEtSuppressionSansOriginal) {
  TRef<TArticle> A = Nouveau(u"Alice");
  TRef<IErreur> Erreur;
  ASSERT_TRUE(A->Creer(&Eleves, Erreur));
  TRef<TArticle> Stocke = Eleves.GetArticle(1, 0);
  // The deletion goes through the stored article, so A loses its original without being called
  // itself.
  ASSERT_TRUE(Stocke->Supprimer(Erreur));
  EXPECT_FALSE(Stocke->EstValide());  // detached
  EXPECT_EQ(Eleves.NombreArticles(), 0);
  // The transient article keeps its values and is unbound.
  EXPECT_TRUE(EstReferenceNulle(A->GetReference()));
  EXPECT_EQ(Nom(A.get()), u"Alice");
  // With no original left Modifier fails; it does not create one again.
  EXPECT_FALSE(A->Modifier(Erreur));
  ASSERT_TRUE(Erreur);
  EXPECT_EQ(Erreur->GetResultats()[0]->GetMessage(), u"TableDeTransitoires : Pas d'article original");
  // Deleting a transient article bound to nothing succeeds and changes nothing.
  EXPECT_TRUE(A->Supprimer(Erreur));
  EXPECT_TRUE(A->EstValide());
  EXPECT_EQ(Nom(A.get()), u"Alice");

  // Deleting a bound transient article deletes its original.
  ASSERT_TRUE(A->Creer(&Eleves, Erreur));
  EXPECT_TRUE(A->Supprimer(Erreur));
  EXPECT_EQ(Eleves.NombreArticles(), 0);
  EXPECT_TRUE(EstReferenceNulle(A->GetReference()));
}

TEST_F(TTransitoires, CollecteAvecUnArticleEnUsage) {
  std::vector<String> Lignes;
  TCustomTraceur* Traceur = TraceurParDefaut();
  // The tracer's handler is kept and put back, because the lambda holds a reference to Lignes,
  // which ends with this test.
  const TTraceChangeEvent Avant = Traceur->OnTraceChangeEvent();
  Traceur->SetOnTraceChangeEvent([&](TCustomTraceur*, const String& ALigne) { Lignes.push_back(ALigne); });
  TRef<TArticle> EnUsage = Nouveau(u"Alice");
  // One slot is free and one in use at the collection, so the warning can only come from the
  // article still held.
  Nouveau(u"Bruno")->LibererTransitoire();
  TRef<IErreur> Erreur;
  Transitoires()->Collecter({OC_Globale}, Erreur);
  Traceur->SetOnTraceChangeEvent(Avant);
  size_t Avertissements = 0;
  for (const String& L : Lignes)
    Avertissements += L.find(u"Attention : Collecte d'instances valides : Classe article = TArticleEleve") != String::npos;
  EXPECT_EQ(Avertissements, 1u);
  // Holding a reference does not keep an article from a global collection; it only leaves the
  // holder with an invalid article.
  EXPECT_FALSE(EnUsage->EstValide());
  EXPECT_EQ(Transitoires()->NombreArticles(), 0);
  // After a collection of free slots only, no warning.
  Lignes.clear();
  Traceur->SetOnTraceChangeEvent([&](TCustomTraceur*, const String& ALigne) { Lignes.push_back(ALigne); });
  Nouveau(u"Carla")->LibererTransitoire();
  Transitoires()->Collecter({OC_Globale}, Erreur);
  Traceur->SetOnTraceChangeEvent(Avant);
  // Stricter than the count above: no trace line of any kind is accepted.
  EXPECT_TRUE(Lignes.empty());
}

}  // namespace essais_transitoires
}  // namespace qv

namespace qv {
namespace essais_transitoires {

TEST_F(TTransitoires, ChercherPuisSuivantJusquALaFin) {
  TRef<IErreur> Erreur;
  // Numbers follow creation: Carla 1, Alice 2, Bruno 3. The index orders them Alice, Bruno, Carla,
  // so number and position differ.
  for (const char16_t* N : {u"Carla", u"Alice", u"Bruno"}) ASSERT_TRUE(Nouveau(N)->Creer(&Eleves, Erreur));
  TRef<TArticle> Curseur = Nouveau(u"b");
  EXPECT_EQ(Curseur->Chercher(&Eleves, 1), rrSuivant);  // "b" < "Bruno": the next key
  EXPECT_EQ(Nom(Curseur.get()), u"Bruno");
  // Positions start at 1: Bruno is second in the index although its number is 3.
  EXPECT_EQ(Curseur->PositionIndex(), 2);
  EXPECT_EQ(Curseur->Suivant(1), rrExact);
  EXPECT_EQ(Nom(Curseur.get()), u"Carla");
  EXPECT_EQ(Curseur->GetNumero(), 1);
  EXPECT_EQ(Curseur->Suivant(1), rrPasTrouve);  // the end of the index
  // A failed Suivant leaves the cursor's values as they were.
  EXPECT_EQ(Nom(Curseur.get()), u"Carla");
  // The key searched for is the cursor's own field, so writing the name prepares the next search,
  // even while the cursor is bound to Carla.
  DefinirNom(Curseur.get(), u"ALICE");
  EXPECT_EQ(Curseur->Chercher(&Eleves, 1), rrExact);
  EXPECT_EQ(Curseur->GetNumero(), 2);
  DefinirNom(Curseur.get(), u"Zoe");
  // "Zoe" sorts after Carla, the last key, so there is no following article to fall back on,
  // unlike "b" above.
  EXPECT_EQ(Curseur->Chercher(&Eleves, 1), rrPasTrouve);
  TRef<TArticle> Libre = Nouveau(u"x");
  EXPECT_EQ(Libre->Suivant(1), rrPasTrouve);  // no original
}

}  // namespace essais_transitoires
}  // namespace qv
