// A service declared over no table (ServiceEssaiSansTable.service): its written constructor
// registers it for the server's code only, with its parameter's conversion, so that a call
// through the invocation path hands the operation the number of the article whose ident it sent.
#include "tests/school/services/people/declares/AideServicesDeclares.h"

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/people/TableDor_Profession.h"
#include "tests/school/services/people/declares/ServiceEssaiSansTable.service.h"

namespace qv {

// The operation written by hand: the number it is handed.
Cardinal TServiceEssaiSansTable::NumeroRecu(Cardinal ANumeroProfession) { return ANumeroProfession; }

namespace test {
namespace {

class ServiceEssaiSansTable : public ServicesDeclares {
 protected:
  void SetUp() override {
    ServicesDeclares::SetUp();
    CreerServiceDeRangee<TServiceEssaiSansTable>(Liste(), &FBase.Net(), &FBase.Xi());
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
};

TEST_F(ServiceEssaiSansTable, RecenseePourLeServeurAvecSaConversion) {
  ASSERT_TRUE(Liste()->ProxyRecense(IServiceEssaiSansTable::IID));
  EXPECT_EQ(Liste()->GetProxy(IServiceEssaiSansTable::IID)->GetMasqueTypeClient(), cMasqueServiceServeurSeul);
  // Two professions, so that the second's number (2) differs from its ident (901).
  for (const Cardinal Ident : {900u, 901u}) {
    TypeProfession R{};
    R.Ident = Ident;
    R.LibelleLong = Utf8VersString(std::to_string(Ident));
    FBase.Xi().Table<TXiProfession>()->CreerArticleSansControle(R);
  }
  const Cardinal Numero = FBase.Xi().Table<TXiProfession>()->NumeroDeIdent(901);
  ASSERT_NE(Numero, 901u);
  TBytes Sortie;
  Liste()->InvoquerViaProxy(IServiceEssaiSansTable::IID, cPremiereMethodeService, nullptr, {0x85, 0x03, 0x00, 0x00}, {},
                            Sortie);
  ASSERT_EQ(Sortie.size(), 4u);
  EXPECT_EQ(*reinterpret_cast<const Cardinal*>(Sortie.data()), Numero);
  // The getter finds it in the list.
  EXPECT_EQ(GetServiceEssaiSansTable(Liste())->NumeroRecu(Numero), Numero);
}

}  // namespace
}  // namespace test
}  // namespace qv
