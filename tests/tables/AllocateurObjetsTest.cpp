#include "tables/AllocateurObjets.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/base/Types.h"

namespace qv {
namespace {

// Counts its live instances; holds a string so that a missed destruction shows as a leak.
struct TObjetCompte {
  static inline int GVivants = 0;
  String FTexte = u"une chaîne assez longue pour être allouée sur le tas";
  TObjetCompte() { ++GVivants; }
  ~TObjetCompte() { --GVivants; }
};

TEST(AllocateurObjets, BlocsDeTailleCroissante) {
  struct TCas {
    Integer FPremier;
    std::vector<Integer> FTailles;  // oldest first
  };
  for (const TCas& C : {TCas{10, {10, 16, 25, 38, 58}}, TCas{5, {5, 8, 13, 20}}, TCas{1, {1, 2, 4, 7, 11}}}) {
    TAllocateurObjets<Cardinal> A(C.FPremier);
    Integer LTotal = 0;
    for (Integer T : C.FTailles) LTotal += T;
    for (Integer I = 0; I < LTotal; ++I) A.AllouerObjet();
    std::vector<Integer> LAttendu(C.FTailles.rbegin(), C.FTailles.rend());
    EXPECT_EQ(A.TaillesBlocs(), LAttendu) << "premier bloc " << C.FPremier;
    EXPECT_EQ(A.NbElemsAlloues(), LTotal);
  }
}

TEST(AllocateurObjets, ElementsRendusReutilisesAvantUnNouveauBloc) {
  TAllocateurObjets<TObjetCompte> A(10);
  std::vector<TObjetCompte*> L;
  for (int I = 0; I < 10; ++I) L.push_back(A.AllouerObjet());
  A.DetruireObjet(L[3]);
  A.DetruireObjet(L[7]);
  EXPECT_EQ(TObjetCompte::GVivants, 8);
  // Last given back, first handed out again; no new block.
  EXPECT_EQ(A.AllouerObjet(), L[7]);
  EXPECT_EQ(A.AllouerObjet(), L[3]);
  EXPECT_EQ(A.TaillesBlocs(), std::vector<Integer>{10});
  // Every address is distinct and stays put while in use.
  std::set<TObjetCompte*> LAdresses(L.begin(), L.end());
  EXPECT_EQ(LAdresses.size(), 10u);
  EXPECT_EQ(L[0]->FTexte.size(), TObjetCompte().FTexte.size());
}

TEST(AllocateurObjets, ClearDetruitLesObjetsEnUsageEtRepartDuPremierBloc) {
  {
    TAllocateurObjets<TObjetCompte> A(2);
    std::vector<TObjetCompte*> L;
    for (int I = 0; I < 9; ++I) L.push_back(A.AllouerObjet());  // blocks 2, 4, 7
    A.DetruireObjet(L[0]);
    A.DetruireObjet(L[5]);
    EXPECT_EQ(TObjetCompte::GVivants, 7);
    A.Clear();
    EXPECT_EQ(TObjetCompte::GVivants, 0);
    EXPECT_EQ(A.NbElemsAlloues(), 0);
    EXPECT_TRUE(A.TaillesBlocs().empty());
    EXPECT_EQ(A.NbElementsProchaineAlloc(), 2);
    for (int I = 0; I < 3; ++I) A.AllouerObjet();
    EXPECT_EQ(TObjetCompte::GVivants, 3);
  }
  // The allocator's destruction destroys what is still in use.
  EXPECT_EQ(TObjetCompte::GVivants, 0);
}

}  // namespace
}  // namespace qv
