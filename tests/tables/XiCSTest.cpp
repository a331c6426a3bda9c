#include "tables/XiCS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "core/objets/Enregistrement.h"
#include "core/config/OptionsLibrairies.h"
#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "tables/EtatPropreXi.h"
#include "tables/PersistanceBidonPourIdentsAuto.h"
#include "tables/Xi.h"

namespace qv {
namespace test {

QV_ENUMERATION(TypeGenreCS, gcClasse, gcAucun, gcEleve)
QV_ENUMERATION(TypePeriodeCS, pcTrimestre1, pcTrimestre2)

using TOptionsCS = TTableauIndexe<TypePeriodeCS, Cardinal>;

#define QV_CHAMPS_TypeClasseCS(C) C(Cardinal, Ident) C(String, Nom) C(Cardinal, NumeroClasseParente)
QV_ENREGISTREMENT(TypeClasseCS)

#define QV_CHAMPS_TypeEleveCS(C) \
  C(Cardinal, Ident)             \
  C(String, Nom)                 \
  C(Cardinal, NumeroClasse)      \
  C(Cardinal, IdentClasseOrigine) \
  C(TypeGenreCS, Genre)          \
  C(Cardinal, NumeroCible)       \
  C(TOptionsCS, Options)
QV_ENREGISTREMENT(TypeEleveCS)

#define QV_CHAMPS_TypeSansIdentCS(C) C(Integer, ident) C(String, Nom)
QV_ENREGISTREMENT(TypeSansIdentCS)

class TXiClassesCS : public TXiClientServeur<TypeClasseCS> {
  QV_CLASSE(TXiClassesCS)
 public:
  TXiClassesCS() { FIndexNom = CreerIndex(true, {u"Nom"}); }
  void DeclarerReferences() override { DeclarerReferencement(u"NumeroClasseParente", this, true); }
  TIndexComparaison<TypeClasseCS>* FIndexNom;
};
QV_DEFINIR_CLASSE(TXiClassesCS, TXiClientServeur<TypeClasseCS>)

class TXiElevesCS : public TXiClientServeur<TypeEleveCS> {
  QV_CLASSE(TXiElevesCS)
 public:
  explicit TXiElevesCS(TXiClassesCS* AClasses = nullptr) : FClasses(AClasses) {
    FIndexClasse = CreerIndex(false, {u"NumeroClasse", u"Nom"});
  }
  void DeclarerReferences() override {
    DeclarerReferencement(u"NumeroClasse", FClasses, false);
    DeclarerReferencementParIdent(u"IdentClasseOrigine", FClasses, true);
    DeclarerReferencementParGenre(InfoType<TypeGenreCS>(), false, u"NumeroCible", u"Genre", true);
    DeclarerReferencement(u"Options[*]", FClasses, true);
  }
  TXiClassesCS* FClasses;
  TIndexComparaison<TypeEleveCS>* FIndexClasse;
};
QV_DEFINIR_CLASSE(TXiElevesCS, TXiClientServeur<TypeEleveCS>)

// A table with a value of its own that follows its levels: its snapshots are of a third class.
class TXiClassesPropresCS : public TXiClientServeur<TypeClasseCS> {
  QV_CLASSE(TXiClassesPropresCS)
 public:
  struct TPropre {
    Cardinal FValeur = 0;
  };
  using TEtat = TEtatTablePropre<TPropre>;
  std::unique_ptr<TEtatXi> NouvelEtat() const override { return TEtat::Nouveau(*this); }
  void SauverEtat(TEtatXi& AEtat) const override { TEtat::Sauver(*this, AEtat, {FValeur}); }
  void CopierEtat(const TEtatXi& ASource) override { FValeur = TEtat::Copier(*this, ASource).FValeur; }
  void SetValeur(Cardinal AValeur) { ChangerEtatPropre(*this, FValeur, AValeur); }
  Cardinal FValeur = 0;
};
QV_DEFINIR_CLASSE(TXiClassesPropresCS, TXiClientServeur<TypeClasseCS>)

namespace {

TypeClasseCS Classe(const String& ANom, Cardinal AParente = 0) { return TypeClasseCS{0, ANom, AParente}; }
TypeEleveCS EleveCS(const String& ANom, Cardinal AClasse) {
  TypeEleveCS E;
  E.Nom = ANom;
  E.NumeroClasse = AClasse;
  return E;
}

template <class E, class F>
String MessageDe(F AFonction) {
  try {
    AFonction();
  } catch (const E& LErreur) {
    return LErreur.Message();
  }
  return u"(aucune exception)";
}

// Two tables declared as a base declares them: every table first, then the references.
class XiCS : public testing::Test {
 protected:
  XiCS() : FEleves(&FClasses) {
    FGenres.DefinirTable(InfoType<TypeGenreCS>(), gcClasse, &FClasses);
    FGenres.DefinirTable(InfoType<TypeGenreCS>(), gcEleve, &FEleves);
    for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{&FClasses, &FEleves}) {
      T->SetAssocGenre(&FGenres);
      T->DeclarerReferences();
    }
  }
  ~XiCS() override { OptionsLibrairiesCourantes.debug = false; }

  TAssocParGenreValeurEtTable FGenres;
  TXiClassesCS FClasses;
  TXiElevesCS FEleves;
};

TEST_F(XiCS, IdentsDonnesParLeCompteurEtJamaisModifies) {
  TypeClasseCS A = Classe(u"6A"), B = Classe(u"6B");
  EXPECT_EQ(FClasses.Creer(A), 1u);
  EXPECT_EQ(A.Ident, 1u);  // written into the caller's record
  EXPECT_EQ(FClasses.Creer(B), 2u);
  EXPECT_EQ(B.Ident, 2u);

  // A refused creation takes the counter back.
  TypeClasseCS LDoublon = Classe(u"6a");
  EXPECT_EQ(MessageDe<EExceptionCreationImpossible>([&] { FClasses.Creer(LDoublon); }),
            u"Erreur : création de l'article impossible\n\rTXiClassesCS");
  EXPECT_EQ(FClasses.CompteurIdent(), 2u);
  EXPECT_EQ(FClasses.HookRefusant(), FClasses.FIndexNom);
  EXPECT_EQ(FClasses.Creer(Classe(u"6C")), 3u);
  EXPECT_EQ(FClasses.IdentDeNumero(3), 3u);

  // Deleting and creating again gives a new ident to the reused number.
  ASSERT_TRUE(FClasses.Supprimer(2));
  EXPECT_EQ(FClasses.Creer(Classe(u"6D")), 2u);
  EXPECT_EQ(FClasses.IdentDeNumero(2), 4u);
  EXPECT_EQ(FClasses.NumeroDeIdent(4), 2u);
  EXPECT_EQ(FClasses.NumeroDeIdent(2), 0u);
  EXPECT_EQ(FClasses.NumeroDeIdent(0), 0u);
  EXPECT_EQ(FClasses.ListeNumerosParIdent(), (TCardinalDynArray{1, 3, 2}));
  EXPECT_THROW(FClasses.NumeroDeIdentExistant(2), EExceptionArticleInexistant);
  EXPECT_THROW(FClasses.IdentDeNumeroExistant(9), EExceptionArticleInexistant);
  EXPECT_EQ(FClasses.NumeroDeIdentExistant(0), 0u);
  EXPECT_EQ(FClasses.NumeroDeIdentExistant(4), 2u);

  // A modification keeps the ident; another ident is refused and changes nothing.
  TypeClasseCS C = FClasses.Lire(1);
  C.Nom = u"6E";
  EXPECT_TRUE(FClasses.Modifier(1, C));
  C.Ident = 7;
  C.Nom = u"6F";
  EXPECT_EQ(MessageDe<EExceptionModificationIdent>([&] { FClasses.Modifier(1, C); }),
            u"Tentative de modification d'un champ protégé (ident)");
  EXPECT_EQ(FClasses.Lire(1).Nom, u"6E");
  EXPECT_EQ(FClasses.Lire(1).Ident, 1u);

  // The table's refusal and an absent article.
  C = FClasses.Lire(1);
  C.Nom = u"6C";
  EXPECT_EQ(MessageDe<EExceptionModificationImpossible>([&] { FClasses.Modifier(1, C); }),
            u"Erreur : modification de l'article impossible");
  EXPECT_THROW(FClasses.Modifier(9, C), EExceptionArticleInexistant);
  EXPECT_THROW(FClasses.Supprimer(9), EExceptionArticleInexistant);
}

// The creation without checks takes what the checked one would refuse (a reference to nothing,
// an ident given by the caller), but an index's refusal reaches its caller: raised, naming the
// table and the index, nothing created.
TEST_F(XiCS, LaCreationSansControleLeveLeRefusDUnIndex) {
  ASSERT_EQ(FClasses.CreerArticleSansControle(TypeClasseCS{5, u"6A", 99}), 1u);
  const String Message =
      MessageDe<EExceptionCreationImpossible>([&] { FClasses.CreerArticleSansControle(TypeClasseCS{6, u"6a", 0}); });
  EXPECT_EQ(Message.rfind(u"Erreur : création de l'article impossible\n\rTXiClassesCS : ", 0), 0u) << StringVersUtf8(Message);
  EXPECT_NE(Message.find(u"Nom"), String::npos) << StringVersUtf8(Message);
  EXPECT_EQ(FClasses.NombreArticles(), 1u);
  EXPECT_EQ(FClasses.CreerArticleSansControle(TypeClasseCS{6, u"6B", 0}), 2u);
}

TEST_F(XiCS, CompteurSuitLesNiveauxDeTransaction) {
  FClasses.Creer(Classe(u"6A"));
  const TypeTransactionXi T = FClasses.DebuterTransaction();
  FClasses.Creer(Classe(u"6B"));
  FClasses.Creer(Classe(u"6C"));
  EXPECT_EQ(FClasses.CompteurIdent(), 3u);
  T.Annuler();
  EXPECT_EQ(FClasses.CompteurIdent(), 1u);
  EXPECT_EQ(FClasses.NombreArticles(), 1u);
  EXPECT_EQ(FClasses.Creer(Classe(u"6B")), 2u);
  EXPECT_EQ(FClasses.IdentDeNumero(2), 2u);
}

TEST_F(XiCS, ReferencesVerifieesALaCreationEtALaModification) {
  FClasses.Creer(Classe(u"6A"));
  FClasses.Creer(Classe(u"6B"));
  EXPECT_EQ(FEleves.Creer(EleveCS(u"Alice", 1)), 1u);

  // Null not allowed.
  EXPECT_EQ(MessageDe<EExceptionReferencementInvalide>([&] { FEleves.Creer(EleveCS(u"Bob", 0)); }),
            u"Erreur de référencement : TXiElevesCS : NumeroClasse -> TXiClassesCS");
  // Absent articles, two references at once.
  TypeEleveCS E = EleveCS(u"Bob", 9);
  E.IdentClasseOrigine = 5;
  EXPECT_EQ(MessageDe<EExceptionReferencementInvalide>([&] { FEleves.Creer(E); }),
            u"Erreur de référencement : TXiElevesCS : NumeroClasse -> TXiClassesCS, TXiElevesCS : (par_ident, null_ok) "
            u"IdentClasseOrigine -> TXiClassesCS");
  EXPECT_EQ(FEleves.NombreArticles(), 1u);
  EXPECT_EQ(FEleves.CompteurIdent(), 1u);

  // By ident, by genre, per element of an array indexed by an enumeration.
  E = EleveCS(u"Bob", 2);
  E.IdentClasseOrigine = FClasses.IdentDeNumero(1);
  E.Genre = gcEleve;
  E.NumeroCible = 1;
  E.Options[pcTrimestre2] = 2;
  EXPECT_EQ(FEleves.Creer(E), 2u);
  E.Options[pcTrimestre1] = 3;
  EXPECT_THROW(FEleves.Creer(E), EExceptionReferencementInvalide);
  E.Options[pcTrimestre1] = 0;
  E.Genre = gcAucun;  // a genre without table: anything goes
  E.NumeroCible = 99;
  EXPECT_EQ(FEleves.Creer(E), 3u);

  // A modification checks only the references whose value changes: class 2 forbidden after
  // Bob was put in it.
  FEleves.DeclarerValeurInterdite(u"NumeroClasse", 2);
  TypeEleveCS LBob = FEleves.Lire(2);
  LBob.Nom = u"Robert";
  EXPECT_TRUE(FEleves.Modifier(2, LBob));
  LBob.Genre = gcClasse;
  LBob.NumeroCible = 7;
  EXPECT_EQ(MessageDe<EExceptionReferencementInvalide>([&] { FEleves.Modifier(2, LBob); }),
            u"Erreur de référencement : TXiElevesCS : (null_ok) NumeroCible -> Table du genre Genre");
  TypeEleveCS LAlice = FEleves.Lire(1);
  LAlice.NumeroClasse = 2;
  EXPECT_THROW(FEleves.Modifier(1, LAlice), EExceptionReferencementInvalide);
  EXPECT_EQ(FEleves.Lire(1).NumeroClasse, 1u);

  // Null is accepted while checks are suspended; resuming checks every article and, with an
  // invalid one, suspends again and raises.
  FEleves.SuspendreVerifications(true);
  EXPECT_EQ(FEleves.Creer(EleveCS(u"Sans classe", 0)), 4u);
  FEleves.SuspendreVerifications(true);  // already suspended: nothing
  EXPECT_THROW(FEleves.SuspendreVerifications(false), EExceptionReferencementInvalide);
  EXPECT_TRUE(FEleves.VerificationsSuspendues());
  FEleves.Supprimer(4);
  FEleves.Supprimer(2);  // both in the forbidden class
  FEleves.Supprimer(3);
  FEleves.SuspendreVerifications(false);
  EXPECT_FALSE(FEleves.VerificationsSuspendues());
}

TEST_F(XiCS, ValeursInterdites) {
  FClasses.Creer(Classe(u"6A"));
  FClasses.Creer(Classe(u"Sortis"));
  FEleves.DeclarerValeurInterdite(u"NumeroClasse", 2);
  FEleves.DeclarerValeurInterditeParGenre(u"NumeroCible", gcClasse, 1);
  EXPECT_THROW(FEleves.Creer(EleveCS(u"Bob", 2)), EExceptionReferencementInvalide);
  TypeEleveCS E = EleveCS(u"Bob", 1);
  E.Genre = gcClasse;
  E.NumeroCible = 1;
  EXPECT_THROW(FEleves.Creer(E), EExceptionReferencementInvalide);
  E.NumeroCible = 2;
  EXPECT_EQ(FEleves.Creer(E), 1u);
  // Forbidden on each element of an array.
  FEleves.DeclarerValeurInterdite(u"Options[*]", 1);
  E.Options[pcTrimestre2] = 1;
  EXPECT_THROW(FEleves.Creer(E), EExceptionReferencementInvalide);

  EXPECT_EQ(MessageDe<Exception>([&] { FEleves.DeclarerValeurInterdite(u"Inconnu", 1); }),
            u"Reference champ invalide : Inconnu");
  EXPECT_EQ(MessageDe<Exception>([&] { FEleves.DeclarerValeurInterdite(u"Nom", 1); }),
            u"Referencement non declare sur champ : Nom");
  EXPECT_EQ(MessageDe<Exception>([&] { FEleves.DeclarerReferencement(u"Nom", &FClasses, true); }),
            u"Reference champ invalide : Nom");
  EXPECT_THROW(FEleves.DeclarerValeurInterditeParGenre(u"NumeroCible", 7, 1), ERangeError);
}

TEST_F(XiCS, SuppressionRefuseeTantQuUnArticleReference) {
  FClasses.Creer(Classe(u"6A"));
  FClasses.Creer(Classe(u"6B"));
  FClasses.Creer(Classe(u"6C"));
  FClasses.Modifier(3, TypeClasseCS{3, u"6C", 3});  // references itself
  TypeEleveCS E = EleveCS(u"Alice", 1);
  E.IdentClasseOrigine = 2;
  FEleves.Creer(E);

  EXPECT_EQ(MessageDe<EExceptionReferencementArticleSurSuppression>([&] { FClasses.Supprimer(1); }),
            u"Tentative de suppression d'un article référencé");
  EXPECT_EQ(FClasses.NombreArticles(), 3u);
  EXPECT_EQ(FEleves.NombreArticles(), 1u);
  // Referenced by ident only.
  EXPECT_THROW(FClasses.Supprimer(2), EExceptionReferencementArticleSurSuppression);
  // Referenced only by itself.
  EXPECT_TRUE(FClasses.Supprimer(3));

  // With the debug option, the references and the referencing articles.
  OptionsLibrairiesCourantes.debug = true;
  try {
    FClasses.Supprimer(1);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& LErreur) {
    EXPECT_EQ(LErreur.Message(),
              u"Tentative de suppression d'un article référencé : TXiElevesCS : NumeroClasse -> TXiClassesCS[1]");
    EXPECT_EQ(LErreur.FReferencements.size(), 1u);
    EXPECT_EQ(LErreur.FTable, &FClasses);
    EXPECT_EQ(LErreur.FNumeroArticle, 1u);
  }
  OptionsLibrairiesCourantes.debug = false;

  EXPECT_TRUE(FClasses.EstReference(1));
  EXPECT_TRUE(FClasses.EstReferencePar(1, &FEleves));
  EXPECT_FALSE(FClasses.EstReferencePar(1, &FClasses));
  EXPECT_EQ(FClasses.NombreReferencements(2), 1);
  EXPECT_EQ(FClasses.ListeNumerosReferencantPar(1, &FEleves).Count(), 1);

  // The referencing table emptied in a level, then the level rolled back: referenced again.
  {
    const TypeTransactionXi T = FEleves.DebuterTransaction();
    ASSERT_TRUE(FEleves.Supprimer(1));
    EXPECT_FALSE(FClasses.EstReference(1));
    T.Annuler();
  }
  EXPECT_TRUE(FClasses.EstReference(1));
  EXPECT_THROW(FClasses.Supprimer(1), EExceptionReferencementArticleSurSuppression);

  ASSERT_TRUE(FEleves.Supprimer(1));
  EXPECT_TRUE(FClasses.Supprimer(1));
  EXPECT_TRUE(FClasses.Supprimer(2));
}

TEST_F(XiCS, ExistenceDUnReferencantCommeSaListe) {
  // Class 1 is its own parent and the parent of class 2 (after it in the index); class 3 is only
  // its own; class 4 nobody's. Bob points at Alice through the genre and at class 3 by ident.
  FClasses.Creer(Classe(u"6A"));
  FClasses.Creer(Classe(u"6B", 1));
  FClasses.Creer(Classe(u"6C"));
  FClasses.Creer(Classe(u"6D"));
  for (const Cardinal N : {1u, 3u}) {
    TypeClasseCS C = FClasses.Lire(N);
    C.NumeroClasseParente = N;
    ASSERT_TRUE(FClasses.Modifier(N, C));
  }
  FEleves.Creer(EleveCS(u"Alice", 1));
  TypeEleveCS E = EleveCS(u"Bob", 2);
  E.Genre = gcEleve;
  E.NumeroCible = 1;
  E.IdentClasseOrigine = FClasses.IdentDeNumero(3);
  FEleves.Creer(E);
  // Whatever the article and the reference, the answer is whether the list has an article.
  for (const TXiClientServeur_* LTable : std::initializer_list<const TXiClientServeur_*>{&FClasses, &FEleves})
    for (TReferencement* R : LTable->ReferencementsVersTable())
      for (Cardinal N = 0; N <= 5; ++N)
        for (const bool LSansAuto : {false, true}) {
          SCOPED_TRACE(StringVersUtf8(R->ToString()) + " " + std::to_string(N) + (LSansAuto ? " sans auto" : ""));
          EXPECT_EQ(R->ExisteReferencant(LTable, N, LSansAuto), R->ListeNumerosReferencant(LTable, N, LSansAuto).Count() > 0);
        }
  // The cases that matter: itself first in the key's articles, another after it.
  EXPECT_TRUE(FClasses.EstReferencePar(1, &FClasses));
  EXPECT_FALSE(FClasses.EstReferencePar(3, &FClasses));
  EXPECT_TRUE(FClasses.EstReferencePar(3, &FEleves));
  EXPECT_FALSE(FClasses.EstReference(4));
  EXPECT_TRUE(FEleves.EstReference(1));
  EXPECT_FALSE(FEleves.EstReference(2));
}

TEST_F(XiCS, ReferencesParGenreEtParElement) {
  FClasses.Creer(Classe(u"6A"));
  FEleves.Creer(EleveCS(u"Alice", 1));
  TypeEleveCS E = EleveCS(u"Bob", 1);
  E.Genre = gcEleve;
  E.NumeroCible = 1;  // Alice, in the same table
  E.Options[pcTrimestre1] = 1;
  FEleves.Creer(E);
  EXPECT_THROW(FEleves.Supprimer(1), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(FClasses.NombreReferencements(1), 3);  // NumeroClasse twice, Options[pcTrimestre1]

  bool LExiste;
  EXPECT_EQ(FEleves.TableReferencee(u"NumeroCible", &E, LExiste), &FEleves);
  EXPECT_TRUE(LExiste);
  EXPECT_EQ(FEleves.TableReferencee(u"Options[pcTrimestre2]", &E, LExiste), &FClasses);
  EXPECT_EQ(FEleves.TableReferencee(u"Nom", &E, LExiste), nullptr);
  EXPECT_FALSE(LExiste);

  const auto LAuto = FEleves.ChampsAutoReferences();
  ASSERT_EQ(LAuto.size(), 1u);
  EXPECT_EQ(LAuto[0]->FNomChamp, u"NumeroCible");
  EXPECT_EQ(FEleves.ReferencementsDeclares().size(), 5u);

  // Replacing every reference (numbers become idents here).
  TypeEleveCS F = FEleves.Lire(2);
  FEleves.RemplacerReferences(&F, true, [](TXiClientServeur_* ATable, Cardinal ANumero, bool) {
    return ATable ? ATable->IdentDeNumero(ANumero) + 100 : 0;
  });
  EXPECT_EQ(F.NumeroClasse, 101u);
  EXPECT_EQ(F.NumeroCible, 101u);
  EXPECT_EQ(F.Options[pcTrimestre2], 100u);
}

TEST_F(XiCS, TraductionDesReferencesVersUneAutreBase) {
  // Classes 1 to 3 (idents 1 to 3); the student names class 2, class 3 by ident, no table
  // through its genre, and class 1 for one period.
  for (const char16_t* N : {u"6A", u"6B", u"6C"}) FClasses.Creer(Classe(N));
  TypeEleveCS E = EleveCS(u"Alice", 2);
  E.IdentClasseOrigine = 3;
  E.Genre = gcAucun;
  E.NumeroCible = 9;
  E.Options[pcTrimestre1] = 1;
  std::vector<std::string> Appels;
  const auto Traduire = [&](TXiClientServeur_* ATable, Cardinal ANumero, bool AParIdent) {
    Appels.push_back(StringVersUtf8(ATable->ToString()) + " " + std::to_string(ANumero) + (AParIdent ? " ident" : ""));
    return ANumero == 0 ? 0u : ANumero + 10;
  };
  FEleves.TraduireReferences(&E, true, Traduire);
  // Declaration order; the genre without table is neither handed over nor changed; a null
  // period reference is handed over as 0.
  EXPECT_EQ(Appels, (std::vector<std::string>{"TXiClassesCS 2", "TXiClassesCS 3 ident", "TXiClassesCS 1", "TXiClassesCS 0"}));
  EXPECT_EQ(E.NumeroClasse, 12u);
  EXPECT_EQ(E.IdentClasseOrigine, 13u);
  EXPECT_EQ(E.NumeroCible, 9u);
  EXPECT_EQ(E.Options[pcTrimestre1], 11u);
  EXPECT_EQ(E.Options[pcTrimestre2], 0u);

  // A reference that does not hold: the check raises before any field is written.
  TypeEleveCS F = EleveCS(u"Bob", 7);
  F.Options[pcTrimestre1] = 1;
  Appels.clear();
  EXPECT_THROW(FEleves.TraduireReferences(&F, true, Traduire), EExceptionReferencementInvalide);
  EXPECT_TRUE(Appels.empty());
  EXPECT_EQ(F.NumeroClasse, 7u);
  EXPECT_EQ(F.Options[pcTrimestre1], 1u);
  // Unchecked, an ident no article holds is handed over as number 0.
  F.IdentClasseOrigine = 99;
  FEleves.TraduireReferences(&F, false, Traduire);
  EXPECT_EQ(Appels[1], "TXiClassesCS 0 ident");
}

// The natural key skips the ident index, a non-unique index and a unique one that holds a
// self-reference field; a table with none of them has none.
class TXiClassesClesCS : public TXiClientServeur<TypeClasseCS> {
 public:
  TXiClassesClesCS() {
    CreerIndex(false, {u"Nom"});
    FParParente = CreerIndex(true, {u"NumeroClasseParente", u"Nom"});
    FNom = CreerIndex(true, {u"Nom", u"Ident"});
    CreerIndex(true, {u"Ident", u"Nom"});
  }
  void DeclarerReferences() override { DeclarerReferencement(u"NumeroClasseParente", this, true); }
  TIndexComparaison<TypeClasseCS>* FParParente;
  TIndexComparaison<TypeClasseCS>* FNom;
};

TEST(XiCSCleNaturelle, PremierIndexUniqueSansAutoReference) {
  TXiClassesClesCS Classes;
  EXPECT_EQ(Classes.ChercherIndexCleNaturelle(), Classes.FParParente);  // no reference declared yet
  Classes.DeclarerReferences();
  EXPECT_EQ(Classes.ChercherIndexCleNaturelle(), Classes.FNom);
  TXiElevesCS SansCle;
  EXPECT_EQ(SansCle.ChercherIndexCleNaturelle(), nullptr);
}

TEST_F(XiCS, IndexDeRechercheDesReferences) {
  // A declared index whose first key field is the reference's field is used.
  const auto* LNumeroClasse = static_cast<TImplReferencement*>(FEleves.ReferencementsDeclares()[0]);
  EXPECT_EQ(LNumeroClasse->IndexRecherche(), FEleves.FIndexClasse);
  // Otherwise one is made for it.
  const auto* LOrigine = static_cast<TImplReferencement*>(FEleves.ReferencementsDeclares()[1]);
  EXPECT_EQ(LOrigine->IndexRecherche()->ToString(), u"IndexReferencement : TIndexComparaisonInterne_ [IdentClasseOrigine]");
  const auto* LGenre = static_cast<TImplReferencement*>(FEleves.ReferencementsDeclares()[2]);
  EXPECT_EQ(LGenre->IndexRecherche()->ToString(), u"IndexReferencement : TIndexComparaisonInterne_ [Genre, NumeroCible]");
  EXPECT_EQ(LGenre->NbChamps(), 2);
  // The self-reference of the classes.
  EXPECT_EQ(FClasses.IndexUniqueSansReference(), FClasses.FIndexNom);
  EXPECT_EQ(FClasses.ChampsAutoReferences().size(), 1u);
}

TEST_F(XiCS, ArticleCourant) {
  for (const char16_t* N : {u"6D", u"6B", u"6A", u"6C"}) FClasses.Creer(Classe(N));
  TGestionCourant<TypeClasseCS>& C = FClasses.Courant();
  auto* LIndex = FClasses.FIndexNom;

  // A move by rank tells whether the article's key is the one the buffer held.
  EXPECT_TRUE(C.AccederAuPremier(LIndex));
  EXPECT_EQ(C.Contenu.Nom, u"6A");
  EXPECT_EQ(GetResultatDernierAcces(), 2);
  EXPECT_TRUE(C.AccederAuPremier(LIndex));
  EXPECT_EQ(GetResultatDernierAcces(), 1);
  EXPECT_TRUE(C.Acceder(4));
  EXPECT_EQ(GetResultatDernierAcces(), 1);
  // Each thread reads its own.
  Integer LAutreThread = -1;
  std::thread([&] { LAutreThread = GetResultatDernierAcces(); }).join();
  EXPECT_EQ(LAutreThread, 0);
  EXPECT_TRUE(C.AccederAuPremier(LIndex));
  EXPECT_TRUE(C.Avancer(LIndex));
  EXPECT_EQ(C.Contenu.Nom, u"6B");
  EXPECT_TRUE(C.AccederAuDernier(LIndex));
  EXPECT_EQ(C.Contenu.Nom, u"6D");
  EXPECT_FALSE(C.Avancer(LIndex));
  EXPECT_EQ(C.NumeroArticleCourant(), 0u);
  EXPECT_TRUE(C.Reculer(LIndex));  // from no article: the last one
  EXPECT_EQ(C.Contenu.Nom, u"6D");
  C.AccederAuPremier(LIndex);
  EXPECT_FALSE(C.Reculer(LIndex));

  // Search by the buffer's key: equal, next key, past the end.
  C.Contenu = Classe(u"6b");
  EXPECT_EQ(C.Chercher(LIndex), 2);
  EXPECT_EQ(GetResultatDernierAcces(), 1);
  C.Contenu = Classe(u"6BB");
  EXPECT_EQ(C.Chercher(LIndex), 3);
  EXPECT_EQ(GetResultatDernierAcces(), 2);
  EXPECT_EQ(C.Contenu.Nom, u"6C");
  C.Contenu = Classe(u"7");
  EXPECT_EQ(C.Chercher(LIndex), 5);
  EXPECT_EQ(GetResultatDernierAcces(), 0);
  EXPECT_EQ(C.NumeroArticleCourant(), 0u);
  EXPECT_EQ(C.Contenu, TypeClasseCS{});

  // Saved positions.
  EXPECT_FALSE(C.Restaurer());
  C.Acceder(2);
  for (int I = 0; I < 25; ++I) C.Sauver();  // grows past its first 10 entries
  C.Acceder(3);
  EXPECT_TRUE(C.Restaurer());
  EXPECT_EQ(C.NumeroArticleCourant(), 2u);
  EXPECT_EQ(C.PileSauvegarde().FCount, 24);

  // The buffer follows the table's changes.
  C.Acceder(2);
  TypeClasseCS M = FClasses.Lire(2);
  M.Nom = u"6BIS";
  FClasses.Modifier(2, M);
  EXPECT_EQ(C.Contenu.Nom, u"6BIS");
  OptionsLibrairiesCourantes.xi.verifximodifie = true;
  EXPECT_TRUE(C.NonModifie());
  C.Contenu.Nom = u"brouillon";
  EXPECT_FALSE(C.NonModifie());
  EXPECT_TRUE(C.AnnulerModifications());
  EXPECT_EQ(C.Contenu.Nom, u"6BIS");
  EXPECT_TRUE(C.NonModifie());
  OptionsLibrairiesCourantes.xi.verifximodifie = false;
  FClasses.Supprimer(2);
  EXPECT_EQ(C.NumeroArticleCourant(), 0u);
  EXPECT_EQ(C.Contenu.Nom, u"");

  // Creating from the buffer: no ident, no reference check.
  C.Contenu = Classe(u"6Z", 99);
  const Cardinal N = C.CreerEtAcceder();
  EXPECT_NE(N, 0u);
  EXPECT_EQ(C.NumeroArticleCourant(), N);
  EXPECT_EQ(FClasses.Lire(N).Ident, 0u);
  EXPECT_EQ(GetResultatDernierAcces(), 1);

  // Rolling back re-reads the current article: one created in the level is gone.
  const TypeTransactionXi T = FClasses.DebuterTransaction();
  const Cardinal LNouveau = FClasses.Creer(Classe(u"8A"));
  C.Acceder(LNouveau);
  T.Annuler();
  EXPECT_EQ(C.NumeroArticleCourant(), 0u);
  EXPECT_EQ(C.Contenu, TypeClasseCS{});
  C.Acceder(1);
  const TypeTransactionXi T2 = FClasses.DebuterTransaction();
  M = FClasses.Lire(1);
  M.Nom = u"provisoire";
  FClasses.Modifier(1, M);
  T2.Annuler();
  EXPECT_EQ(C.Contenu.Nom, u"6D");
}

// A persistence that records the calls and applies them through the table.
class TPersistanceTrace : public TObjetInterfacable, public virtual IPersistanceXi {
  QV_INTERFACES(TObjetInterfacable, IPersistanceXi)
 public:
  explicit TPersistanceTrace(TXiClientServeur_* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  Cardinal Creer(void* E) override {
    FAppels.push_back("Creer");
    return FTable->CreerEnMemoire(E);
  }
  bool Modifier(Cardinal N, void* E) override {
    FAppels.push_back("Modifier " + std::to_string(N));
    return FTable->ModifierEnMemoire(N, E);
  }
  bool Supprimer(Cardinal N) override {
    FAppels.push_back("Supprimer " + std::to_string(N));
    return FTable->SupprimerEnMemoire(N);
  }
  String NomDonnee() override { return u"trace"; }
  std::vector<std::string> FAppels;

 private:
  TXiClientServeur_* FTable;
};

TEST_F(XiCS, PersistanceRecoitLesChangementsVerifies) {
  TRef<TPersistanceTrace> LTrace = Creer<TPersistanceTrace>(&FClasses);
  FClasses.SetPersistance(TRef<IPersistanceXi>(LTrace.get()));
  EXPECT_EQ(FClasses.GetPersistance().get(), static_cast<IPersistanceXi*>(LTrace.get()));
  EXPECT_TRUE(Supports<IXiClientServeur>(static_cast<TObjIntf*>(&FClasses)));
  TypeClasseCS A = Classe(u"6A");
  EXPECT_EQ(FClasses.Creer(A), 1u);
  EXPECT_EQ(A.Ident, 0u);  // the persistence gives the idents
  EXPECT_THROW(FClasses.Creer(Classe(u"6B", 5)), EExceptionReferencementInvalide);
  A.Nom = u"6AA";
  FClasses.Modifier(1, A);
  FClasses.Supprimer(1);
  EXPECT_EQ(LTrace->FAppels, (std::vector<std::string>{"Creer", "Modifier 1", "Supprimer 1"}));
  FClasses.SetPersistance(nullptr);

  // The persistence that only gives idents.
  FClasses.SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(&FClasses));
  EXPECT_EQ(FClasses.GetPersistance()->NomDonnee(), u"TXiClassesCS_tmp");
  TypeClasseCS B = Classe(u"6B");
  EXPECT_EQ(FClasses.Creer(B), 1u);
  EXPECT_EQ(B.Ident, 1u);
  EXPECT_THROW(FClasses.Creer(Classe(u"6b")), EExceptionCreationImpossible);
  EXPECT_EQ(FClasses.CompteurIdent(), 1u);
  B.Nom = u"6C";
  EXPECT_TRUE(FClasses.Modifier(1, B));
  EXPECT_TRUE(FClasses.Supprimer(1));
  EXPECT_EQ(FClasses.NombreArticles(), 0u);
}

TEST_F(XiCS, TableVideDeLaMemeClasseEtTablesDetruitesDansLOrdre) {
  const std::unique_ptr<TXiClientServeur_> LVide = FClasses.CreerTableVide();
  ASSERT_NE(LVide, nullptr);
  EXPECT_EQ(LVide->ClasseObjet().NomClasse(), u"TXiClassesCS");
  EXPECT_EQ(LVide->NombreArticles(), 0u);
  EXPECT_EQ(FClasses.ToString(), u"TXiClassesCS");
  EXPECT_EQ(TXiClientServeur<TypeClasseCS>().CreerTableVide()->ClasseObjet().NomClasse(),
            u"TXiClientServeur<TypeClasseCS>");

  // A destination destroyed first: the references forget it.
  auto LClasses = std::make_unique<TXiClassesCS>();
  auto LEleves = std::make_unique<TXiElevesCS>(LClasses.get());
  LEleves->DeclarerReferences();
  LClasses->Creer(Classe(u"6A"));
  LEleves->Creer(EleveCS(u"Alice", 1));
  EXPECT_EQ(LClasses->ReferencementsVersTable().size(), 4u);
  LClasses.reset();
  EXPECT_EQ(LEleves->Creer(EleveCS(u"Bob", 5)), 2u);
  // And the other way round.
  auto LClasses2 = std::make_unique<TXiClassesCS>();
  auto LEleves2 = std::make_unique<TXiElevesCS>(LClasses2.get());
  LEleves2->DeclarerReferences();
  LEleves2.reset();
  EXPECT_TRUE(LClasses2->ReferencementsVersTable().empty());
  LClasses2->Creer(Classe(u"6A"));
  EXPECT_TRUE(LClasses2->Supprimer(1));
}

// Levels of three tables whose snapshots are of three classes, opened and ended one after
// another, committed or rolled back in turn: each rollback gives every table its own state back,
// whichever table's ended level the snapshot it took back came from.
TEST(XiCSNiveaux, InstantanesDeTroisClassesRepris) {
  TXi<TypeClasseCS> Simple;
  TXiClassesCS Classes;
  TXiClassesPropresCS Propres;
  // Two levels of the plainest class ended first: the other tables' first levels find only
  // records whose snapshot is too small for them.
  {
    const TypeTransactionXi T1 = Simple.DebuterTransaction();
    Simple.Creer(Classe(u"A"));
    const TypeTransactionXi T2 = Simple.DebuterTransaction();
    Simple.Creer(Classe(u"B"));
    T2.Valider();
    T1.Annuler();
  }
  EXPECT_EQ(Simple.NombreArticles(), 0u);
  for (int I = 0; I < 9; ++I) {
    const String Nom = u"C" + IntToStr(I);
    const Cardinal Articles = Simple.NombreArticles(), Compteur = Classes.CompteurIdent(), Valeur = Propres.FValeur;
    const Cardinal CompteurPropres = Propres.CompteurIdent();
    // Opened in an order that turns with each pass.
    std::vector<TXi_*> Tables{&Simple, &Classes, &Propres};
    std::rotate(Tables.begin(), Tables.begin() + I % 3, Tables.end());
    std::vector<TypeTransactionXi> Niveaux;
    for (TXi_* T : Tables) Niveaux.push_back(T->DebuterTransaction());
    Simple.Creer(Classe(Nom));
    Classes.Creer(Classe(Nom));
    Propres.SetValeur(100 + static_cast<Cardinal>(I));
    Propres.Creer(Classe(Nom));
    const bool Valider = I % 3 == 2;
    for (const TypeTransactionXi& N : Niveaux) Valider ? N.Valider() : N.Annuler();
    EXPECT_EQ(Simple.NombreArticles(), Valider ? Articles + 1 : Articles) << I;
    EXPECT_EQ(Classes.CompteurIdent(), Valider ? Compteur + 1 : Compteur) << I;
    EXPECT_EQ(Propres.FValeur, Valider ? 100 + static_cast<Cardinal>(I) : Valeur) << I;
    EXPECT_EQ(Propres.CompteurIdent(), Valider ? CompteurPropres + 1 : CompteurPropres) << I;
    for (const TXi_* T : Tables) EXPECT_EQ(T->InfosTransaction(), nullptr) << I;
  }
  EXPECT_EQ(Propres.FValeur, 108u);
  EXPECT_EQ(Classes.CompteurIdent(), 3u);
}

// The number of an ident, answered without the index once asked, stays the index's answer
// through what changes the table: articles read with their stored idents (in any order, some
// far beyond the table's size), deletions, a number reused by another ident, a rolled-back
// level, an emptied table.
TEST(XiCSNumeroDeIdent, ToujoursLaReponseDeLIndex) {
  TXiClientServeur<TypeClasseCS> LTable;
  const auto ParIndex = [&](Cardinal AIdent) {
    TypeClasseCS LCle;
    LCle.Ident = AIdent;
    return AIdent == 0 ? 0u : LTable.IndexIdent()->NumeroDeCle(&LCle, 0);
  };
  std::vector<Cardinal> LIdents;
  const auto Verifier = [&](const char* AEtape) {
    // Each ident asked twice: the second answer comes from what the first taught.
    for (int LFois = 0; LFois < 2; ++LFois)
      for (Cardinal I : LIdents) ASSERT_EQ(LTable.NumeroDeIdent(I), ParIndex(I)) << AEtape << ", ident " << I;
  };
  const auto Creer = [&](Cardinal AIdent) {
    TypeClasseCS C = Classe(u"c" + IntToStr(AIdent));
    C.Ident = AIdent;
    return LTable.CreerArticleSansControle(C);
  };
  for (Cardinal I = 0; I < 300; ++I) LIdents.push_back(1 + (I * 7919) % 300);
  LIdents.push_back(4000000000u);
  LIdents.push_back(301);
  for (Cardinal I : LIdents) Creer(I);
  LIdents.push_back(302);  // never created
  Verifier("read");

  for (Cardinal N = 1; N <= 300; N += 3) ASSERT_TRUE(LTable.SupprimerEnMemoire(N));
  Verifier("after deletions");
  // The free numbers come back with other idents, and an ident deleted comes back elsewhere.
  const Cardinal LIdentSupprime = 1 + (0 * 7919) % 300;
  EXPECT_EQ(Creer(LIdentSupprime), 1u);
  for (Cardinal I = 500; I < 560; ++I) {
    Creer(I);
    LIdents.push_back(I);
  }
  Verifier("after numbers reused");

  const TypeTransactionXi LNiveau = LTable.DebuterTransaction();
  ASSERT_TRUE(LTable.SupprimerEnMemoire(2));
  Creer(LTable.IdentDeNumero(3) == 0 ? 600 : 601);
  LIdents.push_back(600);
  LIdents.push_back(601);
  Verifier("inside a level");
  LNiveau.Annuler();
  Verifier("after the rollback");

  LTable.Vider();
  Verifier("emptied");
  Creer(LIdents[5]);
  Verifier("one article again");
}

// The first question of a table answers from its articles alone: an ident whose article was
// deleted before it, or that no article ever had, has none, and the index (asked afterwards)
// says the same.
TEST(XiCSNumeroDeIdent, PremiereReponseApresSuppressions) {
  TXiClientServeur<TypeClasseCS> LTable;
  for (Cardinal I = 10; I < 60; ++I) {
    TypeClasseCS C = Classe(u"c" + IntToStr(I));
    C.Ident = I;
    ASSERT_EQ(LTable.CreerArticleSansControle(C), I - 9);
  }
  ASSERT_TRUE(LTable.SupprimerEnMemoire(5));  // ident 14
  ASSERT_TRUE(LTable.SupprimerEnMemoire(50));  // ident 59, the last number
  const std::pair<Cardinal, Cardinal> LCas[] = {{14, 0}, {15, 6}, {59, 0}, {58, 49}, {9, 0}, {60, 0}, {10, 1}};
  for (const auto& [LIdent, LNumero] : LCas) EXPECT_EQ(LTable.NumeroDeIdent(LIdent), LNumero) << LIdent;
  for (const auto& [LIdent, LNumero] : LCas) {
    TypeClasseCS LCle;
    LCle.Ident = LIdent;
    EXPECT_EQ(LTable.IndexIdent()->NumeroDeCle(&LCle, 0), LNumero) << LIdent;
  }
}

TEST(XiCSSansIdent, ModesIdent) {
  TXiClientServeur<TypeClasseCS> LSansIndex(0);
  TypeClasseCS A = Classe(u"a");
  EXPECT_EQ(LSansIndex.Creer(A), 1u);
  EXPECT_EQ(A.Ident, 0u);
  EXPECT_EQ(LSansIndex.IndexIdent(), nullptr);
  EXPECT_EQ(LSansIndex.IdentDeNumero(1), 0u);
  A.Ident = 9;  // no ident index: the field is an ordinary one
  EXPECT_TRUE(LSansIndex.Modifier(1, A));

  TXiClientServeur<TypeClasseCS> LNonUnique(2);
  ASSERT_NE(LNonUnique.IndexIdent(), nullptr);
  EXPECT_FALSE(LNonUnique.IndexIdent()->EstUnique());
  EXPECT_EQ(LNonUnique.Creer(Classe(u"a")), 1u);
  EXPECT_EQ(LNonUnique.IdentDeNumero(1), 1u);
  // Two articles of one ident: every answer is the index's, before and after the first goes
  // (nothing learnt from an answer stands in for it).
  TypeClasseCS LDouble = Classe(u"b");
  LDouble.Ident = 1;
  const Cardinal LDeuxieme = LNonUnique.CreerArticleSansControle(LDouble);
  ASSERT_NE(LDeuxieme, 0u);
  const auto ParIndex = [&] {
    TypeClasseCS LCle;
    LCle.Ident = 1;
    return LNonUnique.IndexIdent()->NumeroDeCle(&LCle, 0);
  };
  for (int LFois = 0; LFois < 2; ++LFois) EXPECT_EQ(LNonUnique.NumeroDeIdent(1), ParIndex());
  ASSERT_TRUE(LNonUnique.SupprimerEnMemoire(ParIndex()));
  EXPECT_EQ(LNonUnique.NumeroDeIdent(1), ParIndex());
  EXPECT_NE(LNonUnique.NumeroDeIdent(1), 0u);

  // A record whose ident field is not a Cardinal has no ident.
  TXiClientServeur<TypeSansIdentCS> LSansIdent;
  EXPECT_EQ(LSansIdent.ChampIdent(), nullptr);
  EXPECT_EQ(LSansIdent.IndexIdent(), nullptr);
  TypeSansIdentCS S{5, u"x"};
  EXPECT_EQ(LSansIdent.Creer(S), 1u);
  EXPECT_EQ(S.ident, 5);
}

}  // namespace
}  // namespace test
}  // namespace qv
