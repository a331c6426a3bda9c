// The translation of article numbers between two bases, per table class.
#include <gtest/gtest.h>

#include "core/objets/ObjetInterfacable.h"
#include "imports/otherbase/TranslateurReference.h"

namespace qv {
namespace test {

// Two table classes stand for two tables (outside the unnamed namespace: their class descriptors
// are asked for, never an object's, and a virtual function there would be unused).
class TTableTraduiteA : public TObjetInterfacable {
  QV_CLASSE(TTableTraduiteA)
};
QV_DEFINIR_CLASSE(TTableTraduiteA, TObjetInterfacable)
class TTableTraduiteB : public TObjetInterfacable {
  QV_CLASSE(TTableTraduiteB)
};
QV_DEFINIR_CLASSE(TTableTraduiteB, TObjetInterfacable)

namespace {
using TTableA = TTableTraduiteA;
using TTableB = TTableTraduiteB;

Cardinal Destination(const TTranslateurReference& ATranslateur, const TClasse& AClasse, Cardinal ASource,
                     bool AConnue = true) {
  Cardinal Dest = 12345;
  EXPECT_EQ(ATranslateur.GetReference(AClasse, ASource, Dest), AConnue) << ASource;
  return Dest;
}

// A second pair for one source is refused and the first kept, with or without bijection; a
// second source for one destination is refused only with bijection. Classes keep their own
// pairs; 0 is a number like any other.
TEST(TranslateurReference, PairesSelonLaBijection) {
  for (const bool LBijection : {true, false}) {
    SCOPED_TRACE(LBijection);
    TTranslateurReference T(LBijection);
    EXPECT_TRUE(T.AjouterReference(TTableA::Classe(), 5, 50));
    EXPECT_FALSE(T.AjouterReference(TTableA::Classe(), 5, 51));
    EXPECT_EQ(Destination(T, TTableA::Classe(), 5), 50u);
    EXPECT_EQ(T.AjouterReference(TTableA::Classe(), 6, 50), !LBijection);
    if (LBijection) {
      EXPECT_EQ(Destination(T, TTableA::Classe(), 6, false), 0u);
    } else {
      EXPECT_EQ(Destination(T, TTableA::Classe(), 6), 50u);
    }
    // Another class: the same numbers are free there.
    EXPECT_TRUE(T.AjouterReference(TTableB::Classe(), 6, 50));
    EXPECT_EQ(Destination(T, TTableB::Classe(), 6), 50u);
    EXPECT_EQ(Destination(T, TTableB::Classe(), 5, false), 0u);
    // 0 as a source and as a destination.
    EXPECT_TRUE(T.AjouterReference(TTableB::Classe(), 0, 7));
    EXPECT_TRUE(T.AjouterReference(TTableB::Classe(), 8, 0));
    EXPECT_EQ(Destination(T, TTableB::Classe(), 0), 7u);
    EXPECT_EQ(Destination(T, TTableB::Classe(), 8), 0u);
    EXPECT_EQ(T.AjouterReference(TTableB::Classe(), 9, 0), !LBijection);
    // Back from a destination: its one source with bijection, nothing without.
    Cardinal Source = 12345;
    EXPECT_EQ(T.GetReferenceSource(TTableA::Classe(), 50, Source), LBijection);
    EXPECT_EQ(Source, LBijection ? 5u : 0u);
    EXPECT_FALSE(T.GetReferenceSource(TTableA::Classe(), 51, Source));
  }
}

// A class never seen, and every class after Clear, answers False with 0; pairs start afresh.
TEST(TranslateurReference, ClasseInconnueEtApresClear) {
  TTranslateurReference T(true);
  EXPECT_EQ(Destination(T, TTableA::Classe(), 1, false), 0u);
  ASSERT_TRUE(T.AjouterReference(TTableA::Classe(), 1, 10));
  T.Clear();
  EXPECT_EQ(Destination(T, TTableA::Classe(), 1, false), 0u);
  EXPECT_TRUE(T.AjouterReference(TTableA::Classe(), 2, 10)) << "the destination is free again";
}

}  // namespace
}  // namespace test
}  // namespace qv
