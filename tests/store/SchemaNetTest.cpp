// The check of a packed stored record's sizes that every written layout carries
// (QV_TAILLES_NET): its stored size from its field list, and the place it names when a field's
// size or the record's is not the schema's.
#include "store/SchemaNet.h"

#include <gtest/gtest.h>

namespace qv {

#define QV_CHAMPS_TypeNetEssaiTailles(C) \
  C(Cardinal, Ident)                     \
  C(TypeChaineCourte3, Code)             \
  C(String, Libelle)                     \
  C(Boolean, Actif)
QV_ENREGISTREMENT_COMPACT(TypeNetEssaiTailles)
QV_TAILLES_NET(TypeNetEssaiTailles, 17, 4, 8, 4, 1)

// A record holding it: its size counts the nested record's.
#define QV_CHAMPS_TypeNetEssaiTaillesImbrique(C) \
  C(Cardinal, Ident)                             \
  C(TypeNetEssaiTailles, Bloc)
QV_ENREGISTREMENT_COMPACT(TypeNetEssaiTaillesImbrique)
QV_TAILLES_NET(TypeNetEssaiTaillesImbrique, 21, 4, 17)

namespace {

using detail_schema::PremierEcartTaillesListeNet;
using detail_schema::TListeTypesNet;

TEST(SchemaNet, LaTailleStockeeVientDeLaListeDesChamps) {
  static_assert(TailleStockeeNet<TypeNetEssaiTailles>() == 17);
  static_assert(TailleStockeeNet<TypeNetEssaiTaillesImbrique>() == 21);
  EXPECT_EQ(InfoType<TypeNetEssaiTaillesImbrique>()->FTailleStockee, 21);
}

TEST(SchemaNet, LaVerificationNommeLePremierChampDontLaTailleDiffereOuLeNombreDeChamps) {
  using TChamps = TListeTypesNet<void, Cardinal, TypeChaineCourte3, String, Boolean>;
  struct TCas {
    std::array<Integer, 4> Tailles;
    Integer Taille;
    int Attendu;
  };
  constexpr TCas Cas[] = {
      {{4, 8, 4, 1}, 17, -1},  // all agree
      {{4, 7, 4, 1}, 16, 1},   // the short text's size
      {{4, 8, 4, 2}, 17, 3},   // the last field's, whatever the record's size
      {{4, 8, 4, 1}, 18, 4},   // the record's size: the field count
  };
  for (const TCas& C : Cas) EXPECT_EQ(PremierEcartTaillesListeNet(TChamps{}, C.Tailles, C.Taille), C.Attendu);
  // A size only the descriptor knows is not checked, nor then the record's.
  struct TSansTaille {};
  EXPECT_EQ(PremierEcartTaillesListeNet(TListeTypesNet<void, Cardinal, TSansTaille>{}, {4, 99}, 1), -1);
}

}  // namespace
}  // namespace qv
