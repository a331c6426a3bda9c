// The check that a hand-written interface lists its service's declared operations: all of them
// in their order, or, for a class written by hand, the declared ones in their order among others.
#include "core/ordres/OperationsDeclarees.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

#define QV_METHODES_IServiceEssaiDeclare(M) \
  M(void, Creer, ())                        \
  M(void, Modifier, ())                     \
  M(void, Supprimer, ())

TEST(OperationsDeclarees, ToutesDansLOrdreOuLesDeclareesParmiDAutres) {
  auto Conformes = [](std::initializer_list<std::string_view> ADeclarees, bool AToutes) {
    return OperationsDeclareesConformes({QV_METHODES_IServiceEssaiDeclare(QV_NOM_OPERATION_DECLAREE)}, ADeclarees, AToutes);
  };
  static_assert(OperationsDeclareesConformes({QV_METHODES_IServiceEssaiDeclare(QV_NOM_OPERATION_DECLAREE)},
                                             {"Creer", "Modifier", "Supprimer"}, true));
  EXPECT_FALSE(Conformes({"Creer", "Supprimer", "Modifier"}, true));  // another order
  EXPECT_FALSE(Conformes({"Creer", "Modifier"}, true));               // one the interface has more
  EXPECT_FALSE(Conformes({"Creer", "Modifier", "Supprimer", "Lire"}, true));
  EXPECT_TRUE(Conformes({"Creer", "Supprimer"}, false));  // among others, in order
  EXPECT_TRUE(Conformes({}, false));
  EXPECT_FALSE(Conformes({"Supprimer", "Creer"}, false));
  EXPECT_FALSE(Conformes({"Creer", "Lire"}, false));  // one the interface lacks
}

}  // namespace
}  // namespace qv
