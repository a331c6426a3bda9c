// The generic members of a table unit, on a small table declared the way the school tables are:
// a record with a nested record, a base class holding the indexes and an abstract filter, and
// the table that implements the filter and its defaults.
#include "tables/TableDor.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/objets/Enregistrement.h"
#include "core/base/Unicode.h"
#include "tables/Xi.h"

namespace qv {
namespace test {

#define QV_CHAMPS_TypeNaissanceMotif(C) C(Double, Date) C(String, Ville)
QV_ENREGISTREMENT(TypeNaissanceMotif)

#define QV_CHAMPS_TypeClasseMotif(C) C(Cardinal, Ident) C(String, Nom)
QV_ENREGISTREMENT(TypeClasseMotif)

#define QV_CHAMPS_TypeEleveMotif(C)    \
  C(Cardinal, Ident)                   \
  C(String, Nom)                       \
  C(Boolean, EstExtrait)               \
  C(TypeNaissanceMotif, InfoNaissance) \
  C(Cardinal, OrigineCreation)         \
  C(Cardinal, NumeroClasse)
QV_ENREGISTREMENT(TypeEleveMotif)

class TXiClasseMotif : public TXiClientServeur<TypeClasseMotif> {
  QV_CLASSE(TXiClasseMotif)
};
QV_DEFINIR_CLASSE(TXiClasseMotif, TXiClientServeur<TypeClasseMotif>)

class TXiEleveMotif_Base : public TXiClientServeur<TypeEleveMotif> {
  QV_CLASSE(TXiEleveMotif_Base)
 public:
  explicit TXiEleveMotif_Base(TXiClasseMotif* AClasses) : FClasses(AClasses) {
    FIndexNom = CreerIndex(false, {u"Nom", u"InfoNaissance.Date"});
    FIndexVille = CreerIndex(false, {u"InfoNaissance.Ville", u"Nom"});
    FIndexExtraits = CreerIndex(false, {u"!EstExtrait", u"Nom"});
    FIndexInitiaux = CreerIndexFiltre({u"Nom"}, &TXiEleveMotif_Base::FiltreInitiaux);
  }
  void DeclarerReferences() override {
    TXiClientServeur::DeclarerReferences();
    DeclarerReferencement(u"NumeroClasse", FClasses, false);
  }
  // The built-in student of that name and origin, the lookup model of a unique filtered key.
  Cardinal ChercherInitialParNom(StringView ANom, Cardinal AOrigine) const {
    TypeEleveMotif LCle{};
    LCle.Nom = String(ANom);
    LCle.OrigineCreation = AOrigine;
    return NumeroDeCleFiltree(FIndexInitiaux, LCle, 1);
  }
  virtual TypeModeIndexation FiltreInitiaux(const TypeEleveMotif& AEleve) const = 0;

  TXiClasseMotif* FClasses;
  TIndexComparaison<TypeEleveMotif>* FIndexNom;
  TIndexComparaison<TypeEleveMotif>* FIndexVille;
  TIndexComparaison<TypeEleveMotif>* FIndexExtraits;
  TIndexComparaison<TypeEleveMotif>* FIndexInitiaux;
};
QV_DEFINIR_CLASSE(TXiEleveMotif_Base, TXiClientServeur<TypeEleveMotif>)

class TXiEleveMotif : public TXiEleveMotif_Base {
  QV_CLASSE(TXiEleveMotif)
 public:
  using TXiEleveMotif_Base::TXiEleveMotif_Base;
  // Built-in students (a non-zero origin) are unique by name; the others are left out.
  TypeModeIndexation FiltreInitiaux(const TypeEleveMotif& AEleve) const override {
    return AEleve.OrigineCreation != 0 ? modeUnique : modeNonIndexe;
  }
  void InitialiserContenu(TypeEleveMotif& AEleve) override {
    TXiEleveMotif_Base::InitialiserContenu(AEleve);
    AEleve.InfoNaissance.Ville = u"Paris";
  }
};
QV_DEFINIR_CLASSE(TXiEleveMotif, TXiEleveMotif_Base)

namespace {

TypeEleveMotif EleveMotif(const String& ANom, Cardinal AClasse, bool AExtrait = false, const String& AVille = {},
                          Cardinal AOrigine = 0) {
  TypeEleveMotif E{};
  E.Nom = ANom;
  E.NumeroClasse = AClasse;
  E.EstExtrait = AExtrait;
  E.InfoNaissance.Ville = AVille;
  E.OrigineCreation = AOrigine;
  return E;
}

class TableDor : public testing::Test {
 protected:
  TableDor() : FEleves(&FClasses) {
    FClasses.DeclarerReferences();
    FEleves.DeclarerReferences();
    FClasse = FClasses.Creer(TypeClasseMotif{0, u"6A"});
  }
  // Creates the students in this order (numbers 1, 2...).
  void Peupler(const std::vector<TypeEleveMotif>& AEleves) {
    for (const TypeEleveMotif& E : AEleves) ASSERT_NE(FEleves.Creer(E), 0u);
  }

  TXiClasseMotif FClasses;
  TXiEleveMotif FEleves;
  Cardinal FClasse = 0;
};

TEST_F(TableDor, IndexFiltreParLOperationDeLaTable) {
  Peupler({EleveMotif(u"Durand", FClasse, false, {}, 1), EleveMotif(u"Martin", FClasse),
           EleveMotif(u"Martin", FClasse), EleveMotif(u"Martin", FClasse, false, {}, 2)});
  // Only the built-in students are indexed, and unique among themselves.
  EXPECT_EQ(FEleves.FIndexInitiaux->ListeNumeros(), (TCardinalDynArray{1, 4}));
  EXPECT_THROW(FEleves.Creer(EleveMotif(u"durand", FClasse, false, {}, 3)), EExceptionCreationImpossible);
  EXPECT_EQ(FEleves.HookRefusant(), FEleves.FIndexInitiaux);
  EXPECT_TRUE(FEleves.FIndexInitiaux->Filtre() && FEleves.FIndexInitiaux->EstUnique());

  // The lookup asks the filter about its key first: a key the filter leaves out finds nothing,
  // though an indexed article has the same name.
  EXPECT_EQ(FEleves.ChercherInitialParNom(u"Martin", 2), 4u);
  EXPECT_EQ(FEleves.ChercherInitialParNom(u"Martin", 0), 0u);
  EXPECT_EQ(FEleves.ChercherInitialParNom(u"Durand", 0), 0u);
  EXPECT_EQ(FEleves.ChercherInitialParNom(u"Dupont", 1), 0u);

  // A change through the filter moves the article in and out of the index.
  TypeEleveMotif E = FEleves.Lire(2);
  E.OrigineCreation = 5;
  EXPECT_THROW(FEleves.Modifier(2, E), EExceptionModificationImpossible);  // a second built-in Martin
  E.Nom = u"Petit";
  ASSERT_TRUE(FEleves.Modifier(2, E));
  EXPECT_EQ(FEleves.FIndexInitiaux->ListeNumeros(), (TCardinalDynArray{1, 4, 2}));
  E.OrigineCreation = 0;
  ASSERT_TRUE(FEleves.Modifier(2, E));
  EXPECT_EQ(FEleves.FIndexInitiaux->ListeNumeros(), (TCardinalDynArray{1, 4}));
}

TEST_F(TableDor, ChampDescendantEtCheminImbrique) {
  Peupler({EleveMotif(u"Bernard", FClasse, false, u"Lyon"), EleveMotif(u"Adam", FClasse, true, u"Nantes"),
           EleveMotif(u"Claude", FClasse, true, u"Lyon"), EleveMotif(u"Albert", FClasse, false, u"Lyon")});
  // "!EstExtrait": the students whose flag is true first, each group by name.
  EXPECT_EQ(FEleves.FIndexExtraits->ListeNumeros(), (TCardinalDynArray{2, 3, 4, 1}));
  // A key on the nested field lists its articles in index order, not in number order.
  TypeEleveMotif LCle{};
  LCle.InfoNaissance.Ville = u"Lyon";
  EXPECT_EQ(FEleves.ListeNumerosDeCle(FEleves.FIndexVille, LCle, 1), (TCardinalDynArray{4, 1, 3}));
  EXPECT_EQ(FEleves.NumeroDeCle(FEleves.FIndexVille, LCle, 1), 4u);
  LCle.InfoNaissance.Ville = u"Brest";
  EXPECT_TRUE(FEleves.ListeNumerosDeCle(FEleves.FIndexVille, LCle, 1).empty());

  // ChercherEtLireDeCle reads the article found into the key, and leaves it alone otherwise.
  LCle = TypeEleveMotif{};
  LCle.Nom = u"claude";
  EXPECT_EQ(FEleves.ChercherEtLireDeCle(FEleves.FIndexNom, LCle, 1), 3u);
  EXPECT_EQ(LCle.Nom, u"Claude");
  EXPECT_EQ(LCle.InfoNaissance.Ville, u"Lyon");
  LCle.Nom = u"Zoé";
  EXPECT_EQ(FEleves.ChercherEtLireDeCle(FEleves.FIndexNom, LCle, 1), 0u);
  EXPECT_EQ(LCle.Nom, u"Zoé");
  EXPECT_EQ(LCle.InfoNaissance.Ville, u"Lyon");
}

TEST_F(TableDor, LecturesDArticles) {
  Peupler({EleveMotif(u"Bernard", FClasse, true, u"Lyon")});
  const TXiEleveMotif::TArticleXi* LArticle = nullptr;
  EXPECT_TRUE(FEleves.ChercherArticle(1, LArticle));
  ASSERT_NE(LArticle, nullptr);
  EXPECT_EQ(LArticle->FContenu.Nom, u"Bernard");
  EXPECT_FALSE(FEleves.ChercherArticle(2, LArticle));
  EXPECT_EQ(LArticle, nullptr);

  // A missing number gives the empty article: every field zero or empty, not the table's
  // defaults for a new record.
  TypeEleveMotif E = EleveMotif(u"X", 9, true, u"Lille", 4);
  E.Ident = 7;
  EXPECT_FALSE(FEleves.LireArticle(2, E));
  EXPECT_TRUE(E.Ident == 0 && E.Nom.empty() && !E.EstExtrait && E.InfoNaissance.Ville.empty() &&
              E.InfoNaissance.Date == 0 && E.OrigineCreation == 0 && E.NumeroClasse == 0);
  EXPECT_FALSE(FEleves.LireArticle(0, E));
  EXPECT_TRUE(FEleves.LireArticle(1, E));
  EXPECT_EQ(E.InfoNaissance.Ville, u"Lyon");

  // LireArticleExistant raises for a missing number and leaves the record as it was.
  EXPECT_THROW(FEleves.LireArticleExistant(2, E), EExceptionArticleInexistant);
  EXPECT_EQ(E.Nom, u"Bernard");
  ASSERT_TRUE(FEleves.Supprimer(1));
  EXPECT_THROW(FEleves.LireArticleExistant(1, E), EExceptionArticleInexistant);
}

TEST_F(TableDor, CreationEtModificationSansControle) {
  // The checked creation refuses a missing class; the unchecked one, as the stored tables load,
  // takes the record as it is (no ident given either).
  TypeEleveMotif E = EleveMotif(u"Bernard", 99);
  EXPECT_THROW(FEleves.Creer(E), EExceptionReferencementInvalide);
  E.Ident = 40;
  const Cardinal N = FEleves.CreerArticleSansControle(E);
  ASSERT_EQ(N, 1u);
  EXPECT_EQ(FEleves.Lire(N).Ident, 40u);
  EXPECT_EQ(FEleves.CompteurIdent(), 0u);

  // Changed the same way; a refusing index still refuses.
  E.Nom = u"Bertrand";
  E.NumeroClasse = 98;
  EXPECT_THROW(FEleves.Modifier(N, E), EExceptionReferencementInvalide);
  EXPECT_TRUE(FEleves.ModifierArticleSansControle(N, E));
  EXPECT_EQ(FEleves.Lire(N).NumeroClasse, 98u);
  // Each with an ident of its own, so that the built-ins' index is the one that refuses.
  TypeEleveMotif Initial = EleveMotif(u"Durand", FClasse, false, {}, 1);
  Initial.Ident = 41;
  ASSERT_EQ(FEleves.CreerArticleSansControle(Initial), 2u);
  Initial.Ident = 42;
  Initial.OrigineCreation = 2;
  EXPECT_THROW(FEleves.CreerArticleSansControle(Initial), EExceptionCreationImpossible);
  EXPECT_EQ(FEleves.HookRefusant(), FEleves.FIndexInitiaux);
  EXPECT_EQ(FEleves.NombreArticles(), 2u);
  E.OrigineCreation = 3;
  E.Nom = u"DURAND";
  EXPECT_FALSE(FEleves.ModifierArticleSansControle(N, E));
}

TEST_F(TableDor, Parcours) {
  Peupler({EleveMotif(u"Durand", FClasse), EleveMotif(u"Bernard", FClasse), EleveMotif(u"Adam", FClasse),
           EleveMotif(u"Claude", FClasse)});
  const auto Noms = [&](TypeParcoursXi& P) {
    std::vector<String> R;
    TypeEleveMotif E;
    while (FEleves.SuivantEtLire(P, E)) R.push_back(E.Nom);
    return R;
  };
  TypeParcoursXi P;
  FEleves.InitialiserParcours(P);
  EXPECT_EQ(Noms(P), (std::vector<String>{u"Durand", u"Bernard", u"Adam", u"Claude"}));
  FEleves.InitialiserParcoursIndex(FEleves.FIndexNom, P);
  EXPECT_EQ(Noms(P), (std::vector<String>{u"Adam", u"Bernard", u"Claude", u"Durand"}));

  // On a key: from the first key not lower, whether it exists or not.
  TypeEleveMotif LCle{};
  LCle.Nom = u"bernard";
  EXPECT_TRUE(FEleves.InitialiserParcoursSurCle(FEleves.FIndexNom, LCle, 1, P));
  EXPECT_EQ(Noms(P), (std::vector<String>{u"Bernard", u"Claude", u"Durand"}));
  LCle.Nom = u"Bz";
  EXPECT_FALSE(FEleves.InitialiserParcoursSurCle(FEleves.FIndexNom, LCle, 1, P));
  EXPECT_EQ(Noms(P), (std::vector<String>{u"Claude", u"Durand"}));
  LCle.Nom = u"Zola";
  FEleves.InitialiserParcoursSurCle(FEleves.FIndexNom, LCle, 1, P);
  EXPECT_FALSE(FEleves.Suivant(P));

  // Each step makes the article reached the current one; none before the first and at the end.
  FEleves.InitialiserParcoursIndex(FEleves.FIndexNom, P);
  EXPECT_EQ(TXiEleveMotif::ArticleParcours(P), nullptr);
  ASSERT_TRUE(FEleves.Suivant(P));
  EXPECT_EQ(TXiEleveMotif::ArticleParcours(P), FEleves.GetArticle(3, gaNil));
  EXPECT_EQ(TXiEleveMotif::ArticleParcours(P)->FContenu.Nom, u"Adam");
  while (FEleves.Suivant(P)) {
  }
  EXPECT_EQ(TXiEleveMotif::ArticleParcours(P), nullptr);
}

TEST(TableDorNoms, ReductionEtComparaison) {
  struct TCas {
    const char16_t* FNom;
    const char16_t* FReduit;
  };
  for (const TCas& C : {TCas{u"Élève", u"Eleve"}, TCas{u"Noël Œuvre", u"Noel OEuvre"}, TCas{u"Ça", u"Ca"},
                        TCas{u"plain", u"plain"}})
    EXPECT_EQ(NomReduit(C.FNom), C.FReduit) << StringVersUtf8(C.FNom);

  struct TComparaison {
    const char16_t* FA;
    const char16_t* FB;
    bool FDifferentes;
  };
  for (const TComparaison& C : {
           TComparaison{u"  élève\t", u"ELEVE", false}, TComparaison{u"Elevés", u"Élève", true},
           TComparaison{u"Eleve", u"El eve", true},
           // ASCII in other capitals, and the pairs that differ by the case bit without being
           // letters, or by a letter.
           TComparaison{u" 12 rue des Lilas ", u"12 RUE DES LILAS", false}, TComparaison{u"a@b", u"A`B", true},
           TComparaison{u"x[1]", u"X{1}", true}, TComparaison{u"rue Haute", u"rue Hante", true},
           TComparaison{u"Rue", u"Rues", true}, TComparaison{u"", u"", false},
           // An accent on one side only leaves the collation to say.
           TComparaison{u"RUE DE L'EGLISE", u"rue de l'église", false}})
    EXPECT_EQ(ChainesDifferentesSansCasseNiAccents(C.FA, C.FB), C.FDifferentes)
        << StringVersUtf8(C.FA) << " / " << StringVersUtf8(C.FB);
}

TEST_F(TableDor, RechercheSansCasseNiAccents) {
  Peupler({EleveMotif(u"Elevés", FClasse), EleveMotif(u"élève ", FClasse), EleveMotif(u"Eleveur", FClasse)});
  const auto Chercher = [&](StringView ANom) {
    return FEleves.ChercherTexteSansCasseNiAccents(FEleves.FIndexNom, &TypeEleveMotif::Nom, ANom);
  };
  EXPECT_EQ(Chercher(u"Élève"), 2u);
  EXPECT_EQ(Chercher(u"ELEVE"), 2u);
  EXPECT_EQ(Chercher(u"Eleveur"), 3u);
  EXPECT_EQ(Chercher(u"Élevés"), 1u);
  ASSERT_TRUE(FEleves.Supprimer(2));
  // The first article at the reduced key differs: nothing is found.
  EXPECT_EQ(Chercher(u"Élève"), 0u);
  EXPECT_EQ(Chercher(u"Zoé"), 0u);

  // The general form: a key of several reduced texts, and the caller's own test of the article.
  TypeEleveMotif LCle{};
  LCle.Nom = NomReduit(u"Élevés");
  EXPECT_EQ(FEleves.ChercherSansCasseNiAccents(FEleves.FIndexNom, LCle, 1,
                                               [](const TypeEleveMotif& A) { return A.NumeroClasse != 0; }),
            1u);
  EXPECT_EQ(FEleves.ChercherSansCasseNiAccents(FEleves.FIndexNom, LCle, 1, [](const TypeEleveMotif&) { return false; }),
            0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
