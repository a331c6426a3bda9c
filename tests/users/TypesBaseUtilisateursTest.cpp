#include <gtest/gtest.h>

#include "users/Types_BaseUtilisateurs.h"

namespace qv {
namespace {

TEST(TypesBaseUtilisateurs, LibellesDesEtatsDozeZod) {
  EXPECT_EQ(LibelleEtatDozeZod(ELE_DemandeCreation), u"DozeZod non activé");
  EXPECT_EQ(LibelleEtatDozeZod(ELE_EchecCreation), u"Erreur d'activation de DozeZod");
  EXPECT_EQ(LibelleEtatDozeZod(ELE_Normal), u"DozeZod actif");
  for (TypeEtatDozeZod E : {ELE_DemandeModification, ELE_EchecModification, ELE_Fantome, ELE_DemandeSuppression})
    EXPECT_TRUE(LibelleEtatDozeZod(E).empty());
}

// The assignment is a plain record of 20 bytes in the original layout; the host address of a
// profile takes the 16 bytes of an IPv4 socket address.
TEST(TypesBaseUtilisateurs, TaillesStockees) {
  EXPECT_EQ(InfoTypeDe(static_cast<TypeAffectationUtilisateur*>(nullptr))->FTailleStockee, 20);
  EXPECT_EQ(InfoTypeDe(static_cast<TypeAdresseHote*>(nullptr))->FTailleStockee, 16);
  EXPECT_EQ(InfoTypeDe(static_cast<TypeUtilisateur*>(nullptr))->FChamps->size(), 11u);
}

}  // namespace
}  // namespace qv
