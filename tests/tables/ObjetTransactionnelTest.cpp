/*
 * Checks how nested transactions save and restore an object's state. The objects under test
 * announce each change through AvantChangement before they write, and a copy is taken only when a
 * level is really modified. Commit and Rollback then close the innermost level, the first keeping
 * the current values and the second bringing the copy back. Static counters record the hook calls,
 * so a test can tell how many copies were released. The last test applies the same levels to a
 * collection holding one object per class.
 */
#include "tables/ObjetTransactionnel.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// A transactional object with a scalar and a managed field; counts its hook calls.
class TCompteurTransactionnel : public TObjetTransactionnelDe<TCompteurTransactionnel> {
  QV_CLASSE(TCompteurTransactionnel)
 public:
  TCompteurTransactionnel() = default;
  TCompteurTransactionnel(const TCompteurTransactionnel&) = default;
  TCompteurTransactionnel& operator=(const TCompteurTransactionnel&) = default;

  void Definir(Integer AValeur, const String& ANom) {
    // This must come before the writes: the copy taken here has to hold the old values, or a
    // rollback would restore the new ones.
    AvantChangement();
    FValeur = AValeur;
    FNom = ANom;
  }
  void Initialiser() override {
    // Resetting counts as a change like any other, so an Initialiser made inside a transaction can
    // be undone.
    AvantChangement();
    FValeur = 0;
    FNom.clear();
  }

  Integer FValeur = 0;
  String FNom;
  static inline int GRienAAnnuler = 0;
  static inline int GCopiesLiberees = 0;

 protected:
  void RollbackSansSauvegarde() override { ++GRienAAnnuler; }
  void AvantLiberationSauvegarde() override { ++GCopiesLiberees; }
};
QV_DEFINIR_CLASSE(TCompteurTransactionnel, TObjetTransactionnel)

class TAutreSingleton : public TObjetTransactionnelDe<TAutreSingleton> {
  QV_CLASSE(TAutreSingleton)
 public:
  TAutreSingleton() = default;
  TAutreSingleton(const TAutreSingleton&) = default;
  TAutreSingleton& operator=(const TAutreSingleton&) = default;
  void Definir(Integer V) {
    AvantChangement();
    FValeur = V;
  }
  Integer FValeur = 0;
};
QV_DEFINIR_CLASSE(TAutreSingleton, TObjetTransactionnel)

class ObjetTransactionnel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counters are static and would otherwise carry over from one test to the next. Definir
    // then runs with no level open, which makes 1 and "initial" the values that the rollbacks come
    // back to.
    TCompteurTransactionnel::GRienAAnnuler = 0;
    TCompteurTransactionnel::GCopiesLiberees = 0;
    FObjet.Definir(1, u"initial");
  }
  TCompteurTransactionnel FObjet;
};

TEST_F(ObjetTransactionnel, NiveauSansChangementNeSauvePas) {
  FObjet.InitTransaction();
  FObjet.InitTransaction();
  EXPECT_TRUE(FObjet.EnTransaction());
  EXPECT_EQ(FObjet.NiveauTransaction(), 2);
  FObjet.Commit();
  FObjet.Rollback();
  EXPECT_FALSE(FObjet.EnTransaction());
  EXPECT_EQ(TCompteurTransactionnel::GCopiesLiberees, 0);
  FObjet.Rollback();  // nothing to roll back
  EXPECT_EQ(TCompteurTransactionnel::GRienAAnnuler, 1);
}

TEST_F(ObjetTransactionnel, RollbackRestaureEtGardeLesNiveauxEnAttente) {
  FObjet.InitTransaction();
  FObjet.InitTransaction();
  FObjet.Definir(2, u"deux");
  FObjet.Definir(3, u"trois");
  EXPECT_EQ(FObjet.NiveauTransaction(), 2);  // one saved copy standing for one pending level
  FObjet.Rollback();
  EXPECT_EQ(FObjet.FValeur, 1);
  EXPECT_EQ(FObjet.FNom, u"initial");
  EXPECT_EQ(FObjet.NiveauTransaction(), 1);
  EXPECT_EQ(TCompteurTransactionnel::GCopiesLiberees, 1);
  FObjet.Commit();
  EXPECT_FALSE(FObjet.EnTransaction());
}

TEST_F(ObjetTransactionnel, NiveauxImbriques) {
  FObjet.InitTransaction();
  FObjet.Definir(2, u"deux");
  FObjet.InitTransaction();
  FObjet.Definir(3, u"trois");
  EXPECT_EQ(FObjet.NiveauTransaction(), 2);
  FObjet.Commit();
  EXPECT_EQ(FObjet.FValeur, 3);
  FObjet.Rollback();
  EXPECT_EQ(FObjet.FValeur, 1);
  EXPECT_EQ(FObjet.FNom, u"initial");
  EXPECT_FALSE(FObjet.EnTransaction());
  // The Commit released the inner copy, which held 2, and the Rollback released the outer one,
  // which held 1.
  EXPECT_EQ(TCompteurTransactionnel::GCopiesLiberees, 2);

  // A level committed while it still stands for an outer pending one keeps its copy.
  FObjet.InitTransaction();
  FObjet.InitTransaction();
  FObjet.Definir(4, u"quatre");
  // One copy and one pending level are open here. The copy has to survive this Commit because the
  // outer level needs the value 1 from before the change.
  FObjet.Commit();
  EXPECT_TRUE(FObjet.EnTransaction());
  FObjet.Rollback();
  EXPECT_EQ(FObjet.FValeur, 1);
}

TEST_F(ObjetTransactionnel, DestructionEnTransactionLibereLesCopies) {
  {
    TCompteurTransactionnel LObjet;
    LObjet.InitTransaction();
    LObjet.Definir(5, u"un texte assez long pour être alloué sur le tas");
    LObjet.InitTransaction();
    LObjet.Definir(6, u"un autre texte assez long pour être alloué sur le tas");
  }
  // The object has left its scope with two modified levels still open; the static counter can
  // still be read after its destruction.
  EXPECT_EQ(TCompteurTransactionnel::GCopiesLiberees, 2);
}

TEST(CollectionSingletonsTransactionnels, UnParClasseEtNiveauxCommuns) {
  TCollectionSingletonsTransactionnels LSingletons;
  auto& A = LSingletons.Obtenir<TCompteurTransactionnel>();
  EXPECT_EQ(&LSingletons.Obtenir<TCompteurTransactionnel>(), &A);
  auto& B = LSingletons.Obtenir<TAutreSingleton>();
  EXPECT_EQ(LSingletons.Count(), 2);
  EXPECT_EQ(LSingletons.Trouver(TAutreSingleton::Classe()), &B);
  A.Definir(1, u"a");
  B.Definir(1);
  // Opens a level on both objects at once, so the single Rollback below takes A and B back from 2
  // to 1.
  LSingletons.InitTransaction();
  A.Definir(2, u"b");
  B.Definir(2);
  LSingletons.Rollback();
  EXPECT_EQ(A.FValeur, 1);
  EXPECT_EQ(B.FValeur, 1);
  LSingletons.InitTransaction();
  LSingletons.Initialiser();
  LSingletons.Commit();
  EXPECT_EQ(A.FValeur, 0);
  EXPECT_FALSE(A.EnTransaction());
}

}  // namespace
}  // namespace qv
