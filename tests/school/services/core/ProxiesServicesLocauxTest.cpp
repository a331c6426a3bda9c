// The local service lists of a school base: the rows of the data file in their order, each row
// made in that order with what it registers, every registration in a row, and the lists of two
// bases sharing nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <map>
#include <set>
#include <vector>

#include "core/base/Unicode.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/ProxiesServicesLocauxVlt.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServiceInformationBase.interface.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "tests/support/school/stored/core/AideBaseDor.h"

namespace qv {
namespace test {
namespace {

struct TLigneFichier {
  Integer Position;
  std::string Classe;
  TGenreRangeeService Genre;
};

// The data file's rows, in their order.
std::vector<TLigneFichier> LignesFichier() {
  return {
#define QV_SERVICE_DOR(N, C) {N, #C, TGenreRangeeService::NonConstruite},
#define QV_SERVICE_DOR_REEL(N, C, K, D) {N, #C, TGenreRangeeService::Construite},
#define QV_SERVICE_DOR_PROVISOIRE(N, C, K, D) {N, #C, TGenreRangeeService::Provisoire},
#define QV_SERVICE_VLT QV_SERVICE_DOR
#define QV_SERVICE_VLT_REEL QV_SERVICE_DOR_REEL
#define QV_SERVICE_VLT_PROVISOIRE QV_SERVICE_DOR_PROVISOIRE
#include "school/services/core/ListeServicesLocaux.inc"
  };
}

std::string Minuscules(std::string A) {
  std::ranges::transform(A, A.begin(), [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  return A;
}

TEST(ListeServicesLocaux, LesRangeesDesDeuxFamillesDansLeurOrdre) {
  const std::vector<TLigneFichier> L = LignesFichier();
  ASSERT_EQ(L.size(), 341u + 7u);
  for (size_t I = 0; I < L.size(); ++I) EXPECT_EQ(L[I].Position, static_cast<Integer>(I)) << L[I].Classe;
  std::set<std::string> Vus;
  for (const TLigneFichier& R : L) EXPECT_TRUE(Vus.insert(R.Classe).second) << R.Classe << " twice";
  // The groups' bounds: the parameter services, the services common to the products, the photos,
  // then the others in alphabetical order, then the edition's seven.
  const std::map<size_t, std::string> Bornes = {
      {0, "TServiceGestionImportation"}, {20, "TServiceParametresImportKrt"}, {21, "TServiceMailType"},
      {28, "TServiceDozeZod"},           {29, "TServicePhotos"},              {30, "TServiceAbsenceEleve"},
      {340, "TServiceZone"},             {341, "TServiceCoursVlt"},           {346, "TAPICoursNormal"},
      {347, "TServiceImportDastrel"}};
  for (const auto& [Position, Classe] : Bornes) EXPECT_EQ(L[Position].Classe, Classe) << Position;
  // Alphabetical without case, but for the online accounts' users' service, which keeps the
  // place of its former name.
  std::vector<std::string> Alphabetique;
  for (size_t I = 30; I <= 340; ++I)
    if (L[I].Classe != "TServiceDozeZodUtilisateur") Alphabetique.push_back(Minuscules(L[I].Classe));
  EXPECT_TRUE(std::ranges::is_sorted(Alphabetique));
  EXPECT_EQ(L[149].Classe, "TServiceDozeZodUtilisateur");
}

class ProxiesServicesLocaux : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
    FBase.Charger(PQV_VELTRAC, {21});
    FAutre.Charger(PQV_VELTRAC, {21});
  }

  TBaseDorEssai FBase, FAutre;
};

TEST_F(ProxiesServicesLocaux, ChaqueRangeeRecenseSesServicesDansLOrdre) {
  const TProxiesServicesLocauxVlt Liste(&FBase.Net(), &FBase.Xi());
  const std::vector<TLigneFichier> L = LignesFichier();
  const std::vector<TRangeeServiceLocal>& R = Liste.Rangees();
  ASSERT_EQ(R.size(), L.size());
  std::map<TGUID, std::string> RangeeDe;
  for (size_t I = 0; I < R.size(); ++I) {
    EXPECT_EQ(StringVersUtf8(R[I].Classe), L[I].Classe);
    EXPECT_EQ(R[I].Genre, L[I].Genre) << L[I].Classe;
    // A row without a service registers nothing; a built one or a stand-in at least its interface.
    EXPECT_EQ(R[I].Services.empty(), L[I].Genre == TGenreRangeeService::NonConstruite) << L[I].Classe;
    for (const TGUID& G : R[I].Services) {
      EXPECT_TRUE(RangeeDe.emplace(G, L[I].Classe).second) << L[I].Classe << " registers a GUID of " << RangeeDe[G];
      // A stand-in is for the server's own code only.
      if (L[I].Genre == TGenreRangeeService::Provisoire) {
        EXPECT_EQ(Liste.GetProxy(G)->GetMasqueTypeClient(), cMasqueServiceServeurSeul) << L[I].Classe;
      }
    }
  }
  // Every registration of the list is in its row.
  EXPECT_EQ(Liste.TableauProxies(-1).size(), RangeeDe.size());
  EXPECT_EQ(RangeeDe.at(IServiceEleve::IID), "TServiceEleve");
  EXPECT_EQ(RangeeDe.at(IServiceClasse::IID), "TServiceClasse");
  EXPECT_EQ(RangeeDe.at(IServiceInformationBase::IID), "TServiceInformationBase");
  EXPECT_EQ(Liste.GetProxy(IServiceInformationBase::IID)->GetMasqueTypeClient(), 10);
}

TEST_F(ProxiesServicesLocaux, DeuxBasesNePartagentAucunService) {
  const TProxiesServicesLocauxVlt Liste(&FBase.Net(), &FBase.Xi());
  const TProxiesServicesLocauxVlt Autre(&FAutre.Net(), &FAutre.Xi());
  EXPECT_NE(Liste.IdentifiantReseau(), Autre.IdentifiantReseau());
  for (const auto& P : Liste.TableauProxies(-1)) {
    const TGUID G = P->GetGuidService();
    EXPECT_NE(Liste.GetService(G).get(), Autre.GetService(G).get());
  }
  // Each works on its own base.
  Cardinal N = 0;
  GetServiceInformationBase(&Autre)->Creer(IBO_Creation, N);
  EXPECT_EQ(FAutre.Xi().Table<TXiInformationBase>()->NombreArticles(), 1);
  EXPECT_EQ(FBase.Xi().Table<TXiInformationBase>()->NombreArticles(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
