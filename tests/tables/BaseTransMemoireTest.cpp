// The in-memory base's transaction manager: the current level and the simulation it reports.
#include <gtest/gtest.h>

#include "core/ordres/Initialisation.h"
#include "tables/BaseTransMemoire.h"

namespace qv {
namespace test {
namespace {

// Outside every level, inside a simulation, inside a normal level nested in a simulation, and
// back outside once each level has ended.
TEST(BaseTransMemoire, EstEnSimulationSuitLeNiveauCourant) {
  InitialiserCore();
  TBaseTransMemoire Gestionnaire(nullptr);
  EXPECT_FALSE(Gestionnaire.EstEnSimulation());
  EXPECT_FALSE(Gestionnaire.GetTransactionCourante());

  TRef<ITransactionBase> Normale = Gestionnaire.DebuterTransaction(cModeTransactionNormal);
  EXPECT_FALSE(Gestionnaire.EstEnSimulation());
  TRef<ITransactionBase> Simulation = Gestionnaire.DebuterTransaction(cModeTransactionSimulation);
  EXPECT_TRUE(Gestionnaire.EstEnSimulation());
  EXPECT_EQ(Simulation->GetParent().get(), Normale.get());
  TRef<ITransactionBase> Interieure = Gestionnaire.DebuterTransaction(cModeTransactionNormal);
  EXPECT_TRUE(Gestionnaire.EstEnSimulation()) << "nested in a simulation";
  EXPECT_EQ(Gestionnaire.GetTransactionCourante().get(), Interieure.get());
  EXPECT_EQ(Interieure->Niveau(), 2);

  Interieure->Valider();
  EXPECT_EQ(Gestionnaire.GetTransactionCourante().get(), Simulation.get());
  Simulation->Annuler();
  EXPECT_FALSE(Gestionnaire.EstEnSimulation());
  EXPECT_EQ(Gestionnaire.GetTransactionCourante().get(), Normale.get());
  Normale->Valider();
  EXPECT_FALSE(Gestionnaire.GetTransactionCourante());
  EXPECT_FALSE(Gestionnaire.EstEnSimulation());
}

}  // namespace
}  // namespace test
}  // namespace qv
