// The declaration of a service written by hand (ServiceRelationProfessionSituation.service, for
// the profession-situation links' service of school/services/people), written into a namespace
// of its own beside the hand-written one: a client receives the same description of both, byte
// for byte, the declared row is the list's, and the written bodies do what the hand-written ones
// do. The hand-written service is reached through its folder's rows only, so that its interface
// and the declared one never meet in a unit.
#include "tests/school/services/people/declares/AideServicesDeclares.h"

#include <string>

#include "school/services/core/RangeesServicesLocaux.h"
#include "tests/support/school/services/people/AideLiensProfessionSituation.h"
#include "tests/school/services/people/declares/ServiceRelationProfessionSituation.service.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace test {
namespace {

using ServiceRelationProfessionSituationDeclare = ServicesDeclares;

TEST_F(ServiceRelationProfessionSituationDeclare, UnClientLeVoitCommeLeServiceEcritALaMain) {
  TListeProxiesServicesInvocables Ecrits;
  CreerServicesPersonnes(&Ecrits, &FBase.Net(), &FBase.Xi());
  CreerServiceDeRangee<declare::TServiceRelationProfessionSituation>(&FEnvironnement.FListe, &FBase.Net(), &FBase.Xi());
  const TGUID Guid = declare::IServiceRelationProfessionSituation::IID;
  const TBytes Declare = FormeProxy(FEnvironnement.FListe, Guid);
  EXPECT_GT(Declare.size(), 100u);
  EXPECT_EQ(essai::Hexa(Declare), essai::Hexa(FormeProxy(Ecrits, Guid)));
  EXPECT_EQ(FEnvironnement.FListe.GetProxy(Guid)->GetMasqueTypeClient(), Ecrits.GetProxy(Guid)->GetMasqueTypeClient());
  Ecrits.Vider();

  // The declared row is the list's.
  std::string Liste, Declaree;
#define QV_SERVICE_DOR_REEL(N, C, K, D) \
  if (std::string(#C) == "TServiceRelationProfessionSituation") Liste = std::to_string(N) + " " #C " " #K " " #D;
#include "school/services/core/ListeServicesLocaux.inc"
#undef QV_SERVICE_DOR_REEL
#define QV_RANGEE_(N, C, K, D) Declaree = std::to_string(N) + " " #C " " #K " " #D;
  QV_RANGEE_SERVICE_TServiceRelationProfessionSituation(QV_RANGEE_)
#undef QV_RANGEE_
  EXPECT_EQ(Declaree, "271 TServiceRelationProfessionSituation TServiceRelationProfessionSituation people");
  EXPECT_EQ(Declaree, Liste);
}

TEST_F(ServiceRelationProfessionSituationDeclare, SesCorpsEcritsFontCeQueFaitLeService) {
  CreerServiceDeRangee<declare::TServiceRelationProfessionSituation>(&FEnvironnement.FListe, &FBase.Net(), &FBase.Xi());
  const auto Service = declare::GetServiceRelationProfessionSituation(&FEnvironnement.FListe);
  ASSERT_TRUE(Service);
  VerifierLiensProfessionSituation(FBase.Xi(), Service);
}

}  // namespace
}  // namespace test
}  // namespace qv
