// What the tests of declared services share: a school base with its stored tables (so that each
// article parameter names its stored table), its in-memory transactions, and the complete form
// of a proxy as a client receives it.
#pragma once

#include <gtest/gtest.h>

#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/serial/BinaryFormatter.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/stored/core/AideBaseDor.h"

namespace qv {
namespace test {

class ServicesDeclares : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
    FBase.Charger(PQV_VELTRAC, {21});
  }

  // The complete form of AListe's proxy of AService (its GUID, its name, each method's name,
  // frame size, flags and parameters with their serialisers' tables and record sizes).
  static TBytes FormeProxy(TListeProxiesServicesInvocables& AListe, const TGUID& AService) {
    auto* Proxy = dynamic_cast<TProxyAutoServiceInvocable*>(AListe.GetProxy(AService).get());
    EXPECT_TRUE(Proxy);
    if (!Proxy) return {};
    const auto Ecrivain = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
    Proxy->Serialiser(Ecrivain.get(), nullptr);
    return static_cast<TMemoryStream*>(Ecrivain->GetFlux())->Octets();
  }

  TBaseDorEssai FBase;
  TEnvironnementServices FEnvironnement{&FBase.Xi()};
};

}  // namespace test
}  // namespace qv
