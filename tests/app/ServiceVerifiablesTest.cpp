// The idle-time verification service: what it accepts, how it is registered, and the reports
// of its verifiables told, grouped and in order, by TErreurVerificationEvent.
#include "app/ServiceVerifiables.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Reports its message on each automatic verification (none for an empty message).
class TVerifiableEssai : public TCustomVerifiable {
 public:
  explicit TVerifiableEssai(String AMessage) : TCustomVerifiable(false, {OV_AvecMessage}), FMessage(std::move(AMessage)) {}
  void Verifier(IOptionsVerification* AOptions, TRef<IErreur>& AErreur) override {
    EXPECT_EQ(AOptions, nullptr);
    // Assigned in both cases, so an error already in AErreur does not survive a verifiable that
    // has nothing to report.
    AErreur = FMessage.empty() ? TRef<IErreur>() : TRef<IErreur>(Creer<TErreur>(true, FMessage));
  }

 private:
  String FMessage;
};

class ServiceVerifiables : public ::testing::Test {
 protected:
  void SetUp() override {
    TServicesApplication::Finaliser();
    CreerEvenementsServices();
    EvenementsServices()->Event<TErreurVerificationEvent>().Add(
        TErreurVerificationEvent(CleIdentite, this, [this](const TRef<IErreur>& E) { Rapports.push_back(E); }));
  }
  void TearDown() override {
    TSingletonVerifiables::Finaliser();
    TServicesApplication::Finaliser();
    LibererEvenementsServices();
  }
  // Holds references, so the reports and their grouped results can be read after the event has
  // returned.
  std::vector<TRef<IErreur>> Rapports;
};

TEST_F(ServiceVerifiables, VerifieChaqueVerifiableEtRegroupeLesRapports) {
  auto A = CreerPossede<TVerifiableEssai>(u"A"), Rien = CreerPossede<TVerifiableEssai>(u""),
       B = CreerPossede<TVerifiableEssai>(u"B");
  auto Autre = CreerPossede<TImplOptionsVerification>(false, TypeOptionsVerification{});
  // Refused: the object is offered as an IOptionsVerification, not as an IVerifiable.
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(TRef<IInterface>(static_cast<IOptionsVerification*>(Autre.get()))));
  for (auto* V : {A.get(), Rien.get(), B.get()})
    EXPECT_TRUE(TSingletonVerifiables::Ajouter(TRef<IInterface>(static_cast<IVerifiable*>(V))));
  // Three verifiables share one registered service, and adding them has not switched it on.
  EXPECT_EQ(TServicesApplication::Nombre(TServicesApplication::S_Defaut, PS_1), 1);
  EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
  EXPECT_EQ(TSingletonVerifiables::GetNom(), u"TSingletonVerifiables");

  // A direct call runs the service although it is switched off; it answers false here, where there
  // is something to report.
  EXPECT_FALSE(TSingletonVerifiables::Invoquer());
  ASSERT_EQ(Rapports.size(), 1u);
  EXPECT_EQ(Rapports[0]->GetMessage(), u"TServiceVerifiables.Verifier");
  // Rien leaves no error, so three verifiables give two results, in the order they were added.
  ASSERT_EQ(Rapports[0]->NbResultats(), 2);
  EXPECT_EQ(Rapports[0]->GetResultats()[0]->GetMessage(), u"A");
  EXPECT_EQ(Rapports[0]->GetResultats()[1]->GetMessage(), u"B");

  // Without a report nothing is told.
  EXPECT_TRUE(TSingletonVerifiables::Enlever(TRef<IInterface>(static_cast<IVerifiable*>(A.get()))));
  EXPECT_TRUE(TSingletonVerifiables::Enlever(TRef<IInterface>(static_cast<IVerifiable*>(B.get()))));
  // Rien is the one verifiable left, and its message is empty.
  TSingletonVerifiables::Invoquer();
  EXPECT_EQ(Rapports.size(), 1u);
  // Rien is still in the list and dies with this body, before TearDown runs, so the list is
  // dropped here while the object exists.
  TSingletonVerifiables::Finaliser();
}

}  // namespace
}  // namespace qv
