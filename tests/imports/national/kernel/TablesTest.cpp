// Staging tables: field building, writes with uniqueness rules, loading, deletion cascades,
// searches and walks, and the references across bases.
#include <gtest/gtest.h>

#include "imports/national/kernel/TableIndexee.h"

namespace qv {
namespace essais_tables {

// A coded article: Code under a unique index.
#define QV_PROPRIETES_TArticleCode(P) P(0, Integer, Code, true, true, RSR_ValeurParDefaut) P(1, Boolean, Actif, true, true, RSR_ValeurParDefaut)
// The declared index is number 1 in the tests, because index 0 is the order by article number that
// the table has without declaring it.
class TArticleCode : public TArticle {
  QV_ARTICLE(TArticleCode, TArticle)
  static void DeclarerIndex(TTable* ATable) { ATable->AjouterIndex(u"Code", {0, dtTriCroissant, 0}, ruiCleUnique); }
};
QV_DEFINIR_CLASSE(TArticleCode, TArticle)

// Articles that point at a coded article, one class per deletion rule.
#define QV_PROPRIETES_TArticleCascade(P) P(0, TArticleCode*, Cible, true, true, RSR_Suppression)
class TArticleCascade : public TArticle {
  QV_ARTICLE(TArticleCascade, TArticle)
  // While GRefuser is set, the articles of this class refuse their deletion.
  static inline bool GRefuser = false;
  // Answering false blocks the deletion of an article of this class, and with it the deletion of
  // the article it points at. The flag is static, so a test that sets it must clear it again.
  static Boolean TesterSuppression(TCustomTable*, Integer) { return !GRefuser; }
};
QV_DEFINIR_CLASSE(TArticleCascade, TArticle)

#define QV_PROPRIETES_TArticleDefaut(P) P(0, TArticleCode*, Cible, true, true, RSR_ValeurParDefaut)
class TArticleDefaut : public TArticle {
  QV_ARTICLE(TArticleDefaut, TArticle)
};
QV_DEFINIR_CLASSE(TArticleDefaut, TArticle)

#define QV_PROPRIETES_TArticleDeuxLiens(P) \
  P(0, TArticleCode*, Premier, true, true, RSR_ValeurParDefaut) P(1, TArticleCode*, Second, true, false, RSR_SuppressionInterdite)
class TArticleDeuxLiens : public TArticle {
  // The two links differ in their rules: Premier may be null, while Second may not, which is what
  // the reference checks below rely on.
  QV_ARTICLE(TArticleDeuxLiens, TArticle)
};
QV_DEFINIR_CLASSE(TArticleDeuxLiens, TArticle)

// Word has no field class in the kernel.
#define QV_PROPRIETES_TArticleTypeInconnu(P) P(0, Integer, Code, true, true, RSR_ValeurParDefaut) P(1, Word, Valeur, true, true, RSR_ValeurParDefaut)
class TArticleTypeInconnu : public TArticle {
  QV_ARTICLE(TArticleTypeInconnu, TArticle)
};
QV_DEFINIR_CLASSE(TArticleTypeInconnu, TArticle)


// A table of no base where the values of a new article are prepared, as a transient article
// would hold them.
struct TBrouillon {
  // The draft owns its table and allocates a single article in it. With no base given, the table
  // joins none, so preparing values leaves the tested tables untouched.
  explicit TBrouillon(TypeClasseArticle AClasse) : FTable(CreerPossede<TCustomTable>(AClasse, nullptr)) {
    FIndice = FTable->AllouerArticle();
  }
  // The reference points into the draft's own table, so it must not outlive the draft.
  TypeReferenceArticle Article() { return {FIndice, FTable.get()}; }
  template <class TChamp, class V>
  TBrouillon& Valeur(Integer AChamp, V AValeur) {
    // The cast is unchecked: TChamp has to be the real class of the field at AChamp, for instance
    // TChampInteger for Code and TChampReference for a link.
    static_cast<TChamp*>(FTable->GetChamp(AChamp))->SetValeur(FIndice, AValeur);
    return *this;
  }
  std::unique_ptr<TCustomTable> FTable;
  Integer FIndice;
};

// Numbers start at 1 and indices at 0, so article number 3 is read at index 2. The helpers take
// numbers and convert here.
Integer Code(TTable& T, Integer ANumero) { return static_cast<TChampInteger*>(T.GetChamp(0))->GetValeur(ANumero - 1); }

// Gives the number of the new article, or KIndiceArticleNul when the table refuses it, as for a
// duplicate code.
Integer CreerCode(TTable& T, Integer ACode) {
  TBrouillon B(ClasseArticleDe<TArticleCode>());
  B.Valeur<TChampInteger>(0, ACode);
  return T.AjouterArticle(B.Article());
}

// The draft takes its class from T, so one helper serves the cascading and the default-value
// classes. It needs field 0 to be a reference.
Integer CreerLien(TTable& T, TTable& ACible, Integer ANumeroCible) {
  TBrouillon B(T.ClasseArticle());
  B.Valeur<TChampReference>(0, TypeReferenceArticle{ANumeroCible - 1, &ACible});
  return T.AjouterArticle(B.Article());
}

TypeReferenceArticle Lien(TTable& T, Integer ANumero) {
  return static_cast<TChampReference*>(T.GetChamp(0))->GetValeur(ANumero - 1);
}

TEST(Table, ChampsConstruitsOuClasseRefusee) {
  TBase Base(u"essai", false);
  TTable* T = Base.CreerTable(ClasseArticleDe<TArticleCode>());
  ASSERT_EQ(T->NombreChamps(), 2);
  EXPECT_NE(dynamic_cast<TChampInteger*>(T->GetChamp(0)), nullptr);
  EXPECT_NE(dynamic_cast<TChampBooleen*>(T->GetChamp(1)), nullptr);
  EXPECT_EQ(T->ChampCle(), T->GetChamp(0));
  EXPECT_THROW(T->GetChamp(2), ERangeError);
  EXPECT_EQ(T->NombreIndex(), 2);
  // Both indexes count as declared: index 0 and Code. The first one added later therefore gets
  // number 2, and only such an index can be removed.
  EXPECT_EQ(T->NombreIndexDeclares(), 2);

  try {
    Base.CreerTable(ClasseArticleDe<TArticleTypeInconnu>());
    // Reached only if the creation did not throw, so that a silent acceptance fails the test.
    FAIL() << "a type without field class";
  } catch (const EDeclarationArticle& E) {
    EXPECT_EQ(E.Message(), u"Les méta-informations de nom \"WORD\" sont incomplètes ou manquantes.");
  }
  // The refused table left nothing behind.
  EXPECT_EQ(Base.GetTable(ClasseArticleDe<TArticleTypeInconnu>()), nullptr);
}

// A class of 257 Integer fields.
struct TArticleLarge : TArticle {
  // The list of fields is written by hand instead of through the property macro, so that a loop
  // can produce indices 0 to 256, one field more than a table accepts.
  QV_CLASSE(TArticleLarge)
  using TParentArticle = TArticle;
  static void ChampsAjoutes(TListeChampsPublies& AChamps) {
    for (Integer I = 0; I < 257; ++I)
      AChamps.push_back(DeclarerChampPublie<Integer>(I, u"Champ", u"Integer", true, true, RSR_ValeurParDefaut));
  }
};
QV_DEFINIR_CLASSE(TArticleLarge, TArticle)

TEST(Table, PlusDe256ChampsRefuses) {
  TBase Base(u"essai", false);
  EXPECT_THROW(Base.CreerTable(ClasseArticleDe<TArticleLarge>()), EDeclarationArticle);
}

// Exposes the code so that every text can be read.
struct TTableCodes : TTable {
  using TTable::TTable;
  void Code(Integer ACode) { FCodeErreur = ACode; }
};

TEST(Table, TextesDesCodes) {
  TBase Base(u"essai", false);
  // Declared after Base, so it is destroyed before the base it was built with.
  auto T = CreerPossede<TTableCodes>(ClasseArticleDe<TArticleCode>(), true, &Base);
  struct Cas {
    Integer Code;
    const char16_t* Texte;
  };
  for (const Cas& C : {Cas{-1, u"Article inexistant"}, Cas{-2, u"Création d'un doublon"},
                       Cas{-3, u"Erreur sur indexation"}, Cas{-4, u"Index non existant"},
                       Cas{-5, u"Echec dans le tri des articles selon index"},
                       Cas{-6, u"Suppression article impossible"}, Cas{-7, u"Assignation impossible"}}) {
    T->Code(C.Code);
    EXPECT_EQ(T->GetMessageErreur(), u"Table de TArticleCode : " + String(C.Texte));
  }
  // Codes outside -1 to -7 give an empty text, without even the table's name in front. Zero, the
  // absence of error, does the same.
  T->Code(-8);
  EXPECT_EQ(T->GetMessageErreur(), u"");
  T->Code(0);
  EXPECT_EQ(T->GetMessageErreur(), u"");
}

TEST(Table, DoublonsEcrituresInchangeesEtNumerosReutilises) {
  TBase Base(u"essai", false);
  TTable& T = *Base.CreerTable(ClasseArticleDe<TArticleCode>());
  ASSERT_EQ(CreerCode(T, 10), 1);
  ASSERT_EQ(CreerCode(T, 20), 2);
  EXPECT_EQ(CreerCode(T, 10), KIndiceArticleNul);
  EXPECT_EQ(T.GetMessageErreur(), u"Table de TArticleCode : Création d'un doublon");
  EXPECT_EQ(T.NombreArticles(), 2);

  // Writing article 1 its own values changes nothing and succeeds, in the unique index too.
  TBrouillon Meme(ClasseArticleDe<TArticleCode>());
  Meme.Valeur<TChampInteger>(0, 10);
  // The uniqueness check must not count the article being written as its own duplicate, or
  // rewriting code 10 on article 1 would fail.
  EXPECT_TRUE(T.ModifierNumero(1, Meme.Article()));
  // Taking article 2's code is a duplicate; a new code is accepted and re-sorts the index.
  TBrouillon Autre(ClasseArticleDe<TArticleCode>());
  Autre.Valeur<TChampInteger>(0, 20);
  EXPECT_FALSE(T.ModifierNumero(1, Autre.Article()));
  EXPECT_EQ(Code(T, 1), 10);
  Autre.Valeur<TChampInteger>(0, 30);
  EXPECT_TRUE(T.ModifierNumero(1, Autre.Article()));
  // Article 1 now holds 30 and article 2 holds 20, so index 1 reads 2, then 1.
  EXPECT_EQ(T.NumeroParPosition(1, 1), 2);
  EXPECT_EQ(T.NumeroParPosition(2, 1), 1);

  // The last argument is an index, and none of the two articles is at index 5. The call fails with
  // code -1 and does not create the article.
  EXPECT_FALSE(T.AffecterArticle(Autre.Article(), 5));
  EXPECT_EQ(T.CodeErreur(), -1);
  EXPECT_FALSE(T.SupprimerNumero(7));
  EXPECT_EQ(T.GetMessageErreur(), u"Table de TArticleCode : Article inexistant");

  // A freed number is the next one given.
  ASSERT_TRUE(T.SupprimerNumero(1));
  EXPECT_EQ(CreerCode(T, 40), 1);
  // Number 1 has been taken again and 2 is in use, so the next article extends the table with
  // number 3.
  EXPECT_EQ(CreerCode(T, 50), 3);
  EXPECT_EQ(T.NombreArticles(), 3);
}

TEST(Table, DoublonAccepteEnChargementPuisTriImpossible) {
  TBase Base(u"essai", false);
  TTable& T = *Base.CreerTable(ClasseArticleDe<TArticleCode>());
  ASSERT_EQ(CreerCode(T, 10), 1);
  // While loading, the unique index is not enforced, so a second code 10 gets in. The check is put
  // off until the table becomes valid again.
  T.SetEtat(EI_EnChargement);
  EXPECT_EQ(CreerCode(T, 10), 2);
  EXPECT_EQ(T.NombreArticles(), 2);
  T.SetEtat(EI_Valide);
  EXPECT_EQ(T.GetMessageErreur(), u"Table de TArticleCode : Echec dans le tri des articles selon index");
  // The failed sort leaves the table in the loading state, so the caller can correct the articles
  // and ask for the valid state again.
  EXPECT_EQ(T.Etat(), EI_EnChargement);
  // Once the duplicate is gone, the table sorts and comes back.
  ASSERT_TRUE(T.SupprimerNumero(2));
  T.SetEtat(EI_Valide);
  EXPECT_EQ(T.Etat(), EI_Valide);
}

TEST(Table, RechercheIndexSupprimeEtParcours) {
  TBase Base(u"essai", false);
  TTable& T = *Base.CreerTable(ClasseArticleDe<TArticleCode>());
  for (Integer C : {30, 10, 20}) CreerCode(T, C);
  const Integer Additionnel = T.AjouterIndex(u"Decroissant", {0, dtTriDecroissant, 0, 1}, ruiSansRegle);
  ASSERT_EQ(Additionnel, 2);
  // The class has only fields 0 and 1, so an index on field 5 is refused and no index is added.
  EXPECT_EQ(T.AjouterIndex(u"Hors table", {5, dtTriCroissant, 0}, ruiSansRegle), KIndiceArticleNul);
  std::vector<Integer> Codes;
  T.Parcourir(Additionnel, [&](Integer, const TypeReferenceArticle& A) {
    Codes.push_back(Code(T, A.IndiceArticle + 1));
    // Returning false lets the walk go on to the next article.
    return false;
  });
  EXPECT_EQ(Codes, (std::vector<Integer>{30, 20, 10}));

  TBrouillon Cle(ClasseArticleDe<TArticleCode>());
  struct Cas {
    Integer Code;
    TypeResultatRecherche Resultat;
    Integer Position;
  };
  // The keys in order are 10, 20, 30. Code 20 is found at position 2; 15 gives the next key, 20,
  // also at position 2; 5 gives position 1; and 35, beyond the last key, gives no position.
  for (const Cas& C : {Cas{20, rrExact, 2}, Cas{15, rrSuivant, 2}, Cas{5, rrSuivant, 1}, Cas{35, rrPasTrouve, KIndiceArticleNul}}) {
    Cle.Valeur<TChampInteger>(0, C.Code);
    TypeResultatRecherche R = rrExact;
    EXPECT_EQ(T.Chercher(Cle.Article(), 1, R), C.Position) << C.Code;
    EXPECT_EQ(R, C.Resultat) << C.Code;
  }

  T.SupprimerIndex(1);  // a declared index stays
  EXPECT_NE(T.GetIndex(1), nullptr);
  T.SupprimerIndex(Additionnel);
  EXPECT_EQ(T.GetIndex(Additionnel), nullptr);
  TypeResultatRecherche R = rrExact;
  // Searching a removed index reports nothing found and sets code -4. R starts as rrExact, so the
  // test sees that the call really overwrites it.
  EXPECT_EQ(T.Chercher(Cle.Article(), Additionnel, R), KIndiceArticleNul);
  EXPECT_EQ(R, rrPasTrouve);
  EXPECT_EQ(T.CodeErreur(), -4);
  EXPECT_EQ(CreerCode(T, 40), 4);  // the removed index is skipped by writes

  // A walk deleting every article visits each once and leaves the list empty.
  TListeArticles Liste;
  T.ListeArticles(0, Liste);
  Integer Visites = 0;
  // The callback deletes from the table behind the list being walked, so the walk must cope with
  // entries vanishing as it goes. The false result means that no callback stopped it.
  EXPECT_FALSE(ParcourirListe(Liste, [&](Integer, const TypeReferenceArticle& A) {
    ++Visites;
    EXPECT_TRUE(T.SupprimerArticle(A.IndiceArticle));
    return false;
  }));
  EXPECT_EQ(Visites, 4);
  EXPECT_TRUE(Liste.empty());
  EXPECT_EQ(T.NombreArticles(), 0);
}

TEST(Table, SuppressionEnCascadeEtValeurParDefaut) {
  TBase Base(u"essai", false);
  TTable& Codes = *Base.CreerTable(ClasseArticleDe<TArticleCode>());
  TTable& Cascades = *Base.CreerTable(ClasseArticleDe<TArticleCascade>());
  TTable& Defauts = *Base.CreerTable(ClasseArticleDe<TArticleDefaut>());
  const Integer Un = CreerCode(Codes, 1), Deux = CreerCode(Codes, 2);
  CreerLien(Cascades, Codes, Un);
  CreerLien(Cascades, Codes, Deux);
  // Articles 1 and 3 point at Un and article 2 at Deux, so the cascade must delete on both sides
  // of an article that stays.
  CreerLien(Cascades, Codes, Un);
  CreerLien(Defauts, Codes, Un);
  ASSERT_EQ(Cascades.NombreArticles(), 3);

  ASSERT_TRUE(Codes.SupprimerNumero(Un));
  EXPECT_EQ(Cascades.NombreArticles(), 1);
  // Deleting articles 1 and 3 does not renumber the survivor: it keeps number 2 and its reference.
  EXPECT_EQ(Lien(Cascades, 2), (TypeReferenceArticle{Deux - 1, &Codes}));
  EXPECT_EQ(Defauts.NombreArticles(), 1);
  EXPECT_TRUE(EstReferenceNulle(Lien(Defauts, 1)));

  // A referencing article that refuses its deletion: the whole deletion fails.
  TArticleCascade::GRefuser = true;
  EXPECT_FALSE(Codes.SupprimerNumero(Deux));
  // Cleared before the checks, so that the static flag does not reach other tests.
  TArticleCascade::GRefuser = false;
  EXPECT_EQ(Codes.GetMessageErreur(), u"Table de TArticleCode : Suppression article impossible");
  // A refusal in the cascade keeps the target as well; otherwise the remaining link would point at
  // a deleted article.
  EXPECT_TRUE(Codes.ArticleExiste(Deux - 1));
  EXPECT_EQ(Cascades.NombreArticles(), 1);
}

TEST(Table, ReferenceExterieureRefuseeAvantToutEcriture) {
  // The second argument turns on internal referencing: articles of Interne may only refer to
  // articles of Interne.
  TBase Interne(u"interne", true), Autre(u"autre", false);
  TTable& Codes = *Interne.CreerTable(ClasseArticleDe<TArticleCode>());
  TTable& Ailleurs = *Autre.CreerTable(ClasseArticleDe<TArticleCode>());
  TTable& Liens = *Interne.CreerTable(ClasseArticleDe<TArticleDeuxLiens>());
  const Integer Ici = CreerCode(Codes, 1), LaBas = CreerCode(Ailleurs, 1);

  TBrouillon B(ClasseArticleDe<TArticleDeuxLiens>());
  B.Valeur<TChampReference>(0, TypeReferenceArticle{Ici - 1, &Codes});
  B.Valeur<TChampReference>(1, TypeReferenceArticle{Ici - 1, &Codes});
  const Integer Numero = Liens.AjouterArticle(B.Article());
  ASSERT_EQ(Numero, 1);

  // The second field names another base's article: refused, and the first field, changed
  // too, keeps its value.
  TBrouillon M(ClasseArticleDe<TArticleDeuxLiens>());
  M.Valeur<TChampReference>(0, ReferenceArticleNulle);
  M.Valeur<TChampReference>(1, TypeReferenceArticle{LaBas - 1, &Ailleurs});
  try {
    // References are checked before any field is written. Writing field by field would have
    // cleared Premier before Second was refused.
    Liens.ModifierNumero(Numero, M.Article());
    FAIL() << "a reference to another base";
  } catch (const EReferencementExterne& E) {
    EXPECT_EQ(E.Message(), u"Référencement vers un article extérieur à la base interdit");
  }
  EXPECT_EQ(static_cast<TChampReference*>(Liens.GetChamp(0))->GetValeur(Numero - 1),
            (TypeReferenceArticle{Ici - 1, &Codes}));
  EXPECT_THROW(Liens.AjouterArticle(M.Article()), EReferencementExterne);
  // The refused addition leaves no half-filled article behind.
  EXPECT_EQ(Liens.NombreArticles(), 1);

  // The reference rules: the second field allows no null reference.
  TRef<IErreur> Erreur;
  Liens.VerifierReferences(Numero - 1, Erreur);
  EXPECT_FALSE(Erreur);
  M.Valeur<TChampReference>(1, ReferenceArticleNulle);
  M.Valeur<TChampReference>(0, TypeReferenceArticle{Ici - 1, &Codes});
  // The write accepts a null Second: the rule against null references is applied by
  // VerifierReferences, not by the modification.
  ASSERT_TRUE(Liens.ModifierNumero(Numero, M.Article()));
  Liens.VerifierReferences(Numero - 1, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_EQ(Erreur->GetMessage(), u"Erreur de règle d'intégrité du champ référence");
  ASSERT_EQ(Erreur->NbResultats(), 1);
  EXPECT_EQ(Erreur->GetResultats()[0]->GetMessage(), u"Référence nulle non autorisée pour le champ TArticleDeuxLiens.Second");
}

TEST(Table, CollecteCompacte) {
  TBase Base(u"essai", false);
  TTable& T = *Base.CreerTable(ClasseArticleDe<TArticleCode>());
  for (Integer C = 1; C <= 3; ++C) CreerCode(T, C);
  // Storage grows ahead of need, so three articles already have 100 slots. The collection cuts
  // this to the 3 in use.
  EXPECT_EQ(T.GetChamp(0)->Valeurs().GetTaille(), 100);
  TRef<IErreur> Erreur;
  TRef<ICollectable> Collectable = Supports<ICollectable>(static_cast<IInterface*>(&T));
  ASSERT_TRUE(Collectable);
  Collectable->SetCollecteActive(false);
  Collectable->Collecter({OC_Globale}, Erreur);  // whatever its switch says
  EXPECT_EQ(T.GetChamp(0)->Valeurs().GetTaille(), 3);
  EXPECT_FALSE(Erreur);
}

}  // namespace essais_tables
}  // namespace qv

namespace qv {
namespace essais_tables {

// Codes under an index without rule, with equal keys.
#define QV_PROPRIETES_TArticleRang(P) P(0, Integer, Rang, true, true, RSR_ValeurParDefaut)
// Equal ranks are allowed here, which lets the tests check which of several equal keys a search
// returns.
class TArticleRang : public TArticle {
  QV_ARTICLE(TArticleRang, TArticle)
  static void DeclarerIndex(TTable* ATable) {
    ATable->AjouterIndex(u"Rang", {0, dtTriDecroissant, 0}, ruiSansRegle);
  }
};
QV_DEFINIR_CLASSE(TArticleRang, TArticle)

TEST(Table, PremiereCleEgaleEtIndex0ApresRecreation) {
  TBase Base(u"essai", false);
  TTable& T = *Base.CreerTable(ClasseArticleDe<TArticleRang>());
  TBrouillon B(ClasseArticleDe<TArticleRang>());
  for (Integer Rang : {1, 2, 2, 3}) {
    B.Valeur<TChampInteger>(0, Rang);
    ASSERT_NE(T.AjouterArticle(B.Article()), KIndiceArticleNul);
  }
  // Descending: 3, 2, 2, 1; the first of the equal keys is found.
  B.Valeur<TChampInteger>(0, 2);
  TypeResultatRecherche R = rrPasTrouve;
  EXPECT_EQ(T.Chercher(B.Article(), 1, R), 2);
  EXPECT_EQ(R, rrExact);
  // Articles 2 and 3 share rank 2 and stand in number order, at positions 2 and 3, after article 4
  // with rank 3.
  EXPECT_EQ(T.NumeroParPosition(2, 1), 2);
  EXPECT_EQ(T.NumeroParPosition(3, 1), 3);

  // Number 2 freed and given again: index 0 stays in number order.
  ASSERT_TRUE(T.SupprimerNumero(2));
  B.Valeur<TChampInteger>(0, 9);
  ASSERT_EQ(T.AjouterArticle(B.Article()), 2);
  std::vector<Integer> Numeros;
  // Index 0 must follow the numbers, not the order of creation: number 2, given again last, still
  // comes second.
  for (Integer P = 1; P <= T.NombreArticles(); ++P) Numeros.push_back(T.NumeroParPosition(P, 0));
  EXPECT_EQ(Numeros, (std::vector<Integer>{1, 2, 3, 4}));
  // With four articles, position 5 is past the end and gives the null value rather than an
  // exception.
  EXPECT_EQ(T.NumeroParPosition(5, 0), KIndiceArticleNul);
  EXPECT_EQ(T.NumeroParPosition(1, 1), 2);  // rank 9 first

  TDocumentXml Document(u"base");
  TNoeudXml Racine = Document.Racine(), Table;
  T.SaveToXMLNode(Racine, {gceSchema}, Table);
  // The schema lists the index on Rang but not index 0, and holds no article values.
  EXPECT_EQ(Table.VersOctets(),
            "<table classe=\"TArticleRang\"><index nom=\"Rang\" unicite=\"sans\">"
            "<champ nom=\"Rang\" sens=\"decroissant\" mode=\"0\"/></index></table>");
}

TEST(Table, VerifierLesReferencesDeChaqueArticle) {
  TBase Base(u"essai", false);
  TTable& Codes = *Base.CreerTable(ClasseArticleDe<TArticleCode>());
  TTable& Liens = *Base.CreerTable(ClasseArticleDe<TArticleDeuxLiens>());
  // This local hides the helper function Code for the rest of the test.
  const Integer Code = CreerCode(Codes, 1);
  TBrouillon B(ClasseArticleDe<TArticleDeuxLiens>());
  B.Valeur<TChampReference>(1, TypeReferenceArticle{Code - 1, &Codes});
  Liens.AjouterArticle(B.Article());
  TRef<IErreur> Erreur;
  Liens.Verifier(Erreur);
  EXPECT_FALSE(Erreur);
  B.Valeur<TChampReference>(1, ReferenceArticleNulle);
  Liens.AjouterArticle(B.Article());
  // The same draft is added twice, which this class allows as it declares no unique index. Both
  // articles have a null Second, and each gives its own result.
  Liens.AjouterArticle(B.Article());
  Liens.Verifier(Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_EQ(Erreur->GetMessage(), u"Erreur Verification Articles");
  EXPECT_EQ(Erreur->NbResultats(), 2);
}

}  // namespace essais_tables
}  // namespace qv

namespace qv {
namespace essais_tables {

TEST(Table, CopieXMLEtTexteCourt) {
  TBase Base(u"essai", false), Autre(u"autre", true);
  TTable& T = *Base.CreerTable(ClasseArticleDe<TArticleCode>());
  for (Integer C : {30, 10, 20}) CreerCode(T, C);
  ASSERT_TRUE(T.SupprimerNumero(2));
  TTable& Copie = *Autre.CreerTable(ClasseArticleDe<TArticleCode>());
  // Number 2 was freed, so the source holds 30 at number 1 and 20 at number 3. The copy must keep
  // that gap, because references name articles by their index.
  Copie.Assign(&T);
  EXPECT_EQ(Copie.NombreArticles(), 2);
  EXPECT_FALSE(Copie.ArticleExiste(1));
  EXPECT_EQ(Code(Copie, 3), 20);
  EXPECT_EQ(Copie.NumeroParPosition(1, 1), 3);  // the unique index's order came along
  EXPECT_EQ(CreerCode(Copie, 40), 2);            // and the freed number
  // The copied unique index is in force at once: 30 is already held by article 1 of the copy.
  EXPECT_EQ(CreerCode(Copie, 30), KIndiceArticleNul);
  EXPECT_EQ(Copie.TraceDebug(), u"Table de 'TArticleCode' (3 élément(s))");

  // The base parameters are taken over, so the internal referencing of Autre goes from true to
  // false, while its own table stays in place.
  Autre.Assigner(Base, true);
  EXPECT_EQ(Autre.Nom(), u"essai");
  EXPECT_FALSE(Autre.ReferencementInterne());
  EXPECT_EQ(Autre.GetTable(ClasseArticleDe<TArticleCode>()), &Copie);  // parameters only

  TDocumentXml Document(u"export");
  TNoeudXml Racine = Document.Racine();
  // The options choose the sections: the index is found under schema and not under data, and no
  // referentiel element appears because it was not asked for.
  TReferentiel::SaveToXMLNode(Racine, {gceSchema, gceData}, &Base);
  EXPECT_EQ(Racine.SelectionnerElements(u"schema/base[@classe='TBase']/table[@classe='TArticleCode']/index").size(), 1u);
  EXPECT_EQ(Racine.SelectionnerElements(u"data/base/table[@classe='TArticleCode']").size(), 1u);
  EXPECT_EQ(Racine.SelectionnerElements(u"data/base/table/index").size(), 0u);
  EXPECT_TRUE(Racine.SelectionnerElement(u"referentiel").EstNul());
}

}  // namespace essais_tables
}  // namespace qv
