// The coefficient simulations: one label per teacher, and a deletion taking the simulation's
// general coefficients and class links and nothing else; the class links' own rules.
#include <gtest/gtest.h>

#include "school/services/teaching/ServicesSimulationsStatuts.h"
#include "school/tables/assessment/TableDor_RelationClasseSimulation.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "tests/support/school/services/teaching/AideServicesCours.h"

namespace qv {
namespace test {
namespace {

// The general coefficients' stand-in: notes the coefficients deleted, refusing when told to.
class TCoefficientsEssaiNonConstruit : public TServicesBaseTransactionnel, public virtual IServiceCoefficientGeneral {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceCoefficientGeneral, TServicesBaseTransactionnel)
};
class TCoefficientsEssai : public TCoefficientsEssaiNonConstruit {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceCoefficientGeneral)
 public:
  TCoefficientsEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
      : TCoefficientsEssaiNonConstruit(AListe, ABase) {
    Recenser<IServiceCoefficientGeneral>(cMasqueServiceServeurSeul);
  }
  void Creer(Cardinal, Cardinal, Cardinal, Cardinal, Word, Cardinal, Cardinal& ANumeroCree) override { ANumeroCree = 0; }
  void ModifierValeurCoefficient(Cardinal, Word) override {}
  void Supprimer(Cardinal N) override {
    if (FRefuser) throw Exception(u"Refus du service");
    FSupprimes.push_back(N);
  }
  bool FRefuser = false;
  TCardinalDynArray FSupprimes;
};

// The simulation service whose general coefficients (which the service reads none of) a test gives.
class TServiceSimulationEssai : public TServiceSimulation {
 public:
  using TServiceSimulation::TServiceSimulation;
  TCardinalDynArray FCoefficients;

 protected:
  TCardinalDynArray CoefficientsDeSimulation(Cardinal) override { return FCoefficients; }
};

class ServicesSimulations : public ServicesCoursTest {
 protected:
  void CreerServices() override {
    FCoefficientsEssai = Creer<TCoefficientsEssai>(Liste(), FBase.get());
    FService = Creer<TServiceSimulationEssai>(Liste(), nullptr, FBase.get());
    Creer<TServiceRelationClasseSimulation>(Liste(), nullptr, FBase.get());
  }
  TRef<IServiceSimulation> Service() { return GetServiceSimulation(Liste()); }
  TRef<IServiceRelationClasseSimulation> Liens() { return GetServiceRelationClasseSimulation(Liste()); }
  TXiSimulation& Simulations() { return *FBase->Table<TXiSimulation>(); }
  TXiRelationClasseSimulation& TableLiens() { return *FBase->Table<TXiRelationClasseSimulation>(); }
  Cardinal Simulation(Cardinal AProfesseur, const String& ALibelle) {
    Cardinal N = 0;
    Service()->Creer(AProfesseur, ALibelle, N);
    return N;
  }
  Cardinal Lien(Cardinal AClasse, Cardinal ASimulation) {
    Cardinal N = 0;
    Liens()->Creer(AClasse, ASimulation, N);
    return N;
  }

  TRef<TCoefficientsEssai> FCoefficientsEssai;
  TRef<TServiceSimulationEssai> FService;
};

TEST_F(ServicesSimulations, UnLibelleParProfesseur) {
  const Cardinal A = Simulation(FProfs[0], u"Barème");
  EXPECT_NE(Simulation(FProfs[1], u"Barème"), 0u);
  EXPECT_NE(Simulation(0, u"Barème"), 0u);
  EXPECT_ANY_THROW(Simulation(FProfs[0], u"Barème"));
  EXPECT_THROW(Simulation(4321, u"Autre"), EExceptionArticleInexistant);
  EXPECT_EQ(Simulations().Lire(A).NumeroProfesseur, FProfs[0]);
  EXPECT_EQ(Simulations().NombreArticles(), 3);
}

// The links: a simulation is required, a class 0 and a pair linked twice are refused.
TEST_F(ServicesSimulations, LesLiensAuxClasses) {
  const Cardinal S = Simulation(0, u"S");
  Lien(FClasses[0], S);
  EXPECT_ANY_THROW(Lien(FClasses[0], S));
  EXPECT_ANY_THROW(Lien(0, S));
  EXPECT_THROW(Lien(FClasses[1], 0), EExceptionArticleInexistant);
  EXPECT_THROW(Liens()->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(TableLiens().NombreArticles(), 1);
}

// The deletion hands each coefficient to its service and deletes the class links; another
// simulation keeps its own; a refused coefficient undoes everything.
TEST_F(ServicesSimulations, LaSuppressionEmporteCoefficientsEtLiens) {
  const Cardinal S = Simulation(FProfs[0], u"S"), Autre = Simulation(FProfs[0], u"Autre");
  Lien(FClasses[0], S);
  Lien(FClasses[1], S);
  const Cardinal Garde = Lien(FClasses[0], Autre);
  FService->FCoefficients = {31, 32};
  FCoefficientsEssai->FRefuser = true;
  EXPECT_ANY_THROW(Service()->Supprimer(S));
  EXPECT_TRUE(Simulations().ArticleExiste(S));
  EXPECT_EQ(TableLiens().NombreArticles(), 3);
  FCoefficientsEssai->FRefuser = false;
  Service()->Supprimer(S);
  EXPECT_EQ(FCoefficientsEssai->FSupprimes, (TCardinalDynArray{31, 32}));
  EXPECT_FALSE(Simulations().ArticleExiste(S));
  EXPECT_EQ(TableLiens().ListeNumeros(), TCardinalDynArray{Garde});
  EXPECT_THROW(Service()->Supprimer(S), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace test
}  // namespace qv
