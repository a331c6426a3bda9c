#include "users/BaseXiUtilisateurs.h"

#include <gtest/gtest.h>

#include <memory>

#include "users/TableCP_DozeZod.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {
namespace {

// The five tables, registered in dependency order, each its own class's table.
TEST(BaseXiUtilisateurs, TablesDansLOrdre) {
  std::unique_ptr<TBaseXiUtilisateurs> LBase = TBaseXi::Creer<TBaseXiUtilisateurs>(1, false);
  EXPECT_EQ(LBase->Mode(), 1);
  EXPECT_FALSE(LBase->CoteServeur());
  ASSERT_EQ(LBase->NombreTables(), 5);
  EXPECT_EQ(LBase->GetTableParIndice(0), LBase->TableDozeZod());
  EXPECT_EQ(LBase->GetTableParIndice(1), LBase->TableUtilisateurs());
  EXPECT_EQ(LBase->GetTableParIndice(2), LBase->TableGroupesUtilisateurs());
  EXPECT_EQ(LBase->GetTableParIndice(3), LBase->TableProfilsServeur());
  EXPECT_EQ(LBase->GetTableParIndice(4), LBase->TableAffectationsUtilisateurs());
  EXPECT_EQ(LBase->ChercherTable<TXiUtilisateur>(), LBase->TableUtilisateurs());
  EXPECT_TRUE(TBaseXi::Creer<TBaseXiUtilisateurs>(0, true)->CoteServeur());
}

}  // namespace
}  // namespace qv
