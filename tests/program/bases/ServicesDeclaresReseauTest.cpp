// A service interface declared with the stored tables, reached over the network: a stand-in of it
// registered in the served base's list answers a client's call of one of its operations by the
// operation's wire index, with the arguments the client sent.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/OctetsLE.h"
#include "core/ordres/ServiceInvocable.h"
#include "school/services/lists/ServiceZone.interface.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;

// The zones' service: each deletion recorded with its arguments, nothing else built.
class TServiceZoneEssai : public TServiceInvocable, public virtual IServiceZone {
  QV_INTERFACES(TServiceInvocable, IServiceZone)
 public:
  using TServiceInvocable::TServiceInvocable;
  void CreerSurModele(const TypeZone&, Cardinal&) override { throw Exception(u"non attendu"); }
  void Creer(const String&, Cardinal&) override { throw Exception(u"non attendu"); }
  void Modifier(Cardinal, const TypeZone&) override { throw Exception(u"non attendu"); }
  void Supprimer(Cardinal ANumeroZone, Boolean AForcerSiParDefaut) override {
    FSuppressions.push_back({ANumeroZone, AForcerSiParDefaut});
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    throw Exception(u"non attendu");
  }
  std::vector<std::pair<Cardinal, Boolean>> FSuppressions;
};

class ServicesDeclaresReseau : public essai::EcoleServieTest {};

TEST_F(ServicesDeclaresReseau, UnClientAppelleUneOperationDeclareeParSonIndice) {
  TListeProxiesServicesInvocables* Liste = FEnv->FBase->GetListeProxies();
  const TRef<TServiceZoneEssai> Service = Creer<TServiceZoneEssai>(Liste);
  Service->Recenser<IServiceZone>(2);
  // Supprimer is operation 3: index 6 on the wire; its input the number, then the flag.
  Byte Entree[5];
  EcrireCardinalLE(Entree, 42);
  Entree[4] = 1;
  const TGUID L = Liste->IdentifiantReseau();
  TBytes Reponse;
  FEnv->AvecClient([&] {
    TClientEssaiServeur A;
    A.Connecter(FEnv->FPort);
    TEnvironnementServeurEssai::Loguer(A);
    A.Requete(u"TOrdreInvocationService", TEnvironnementServeurEssai::RequeteProxies(L, 2), CGenreInterlocuteurProgrammes);
    Reponse = A.Requete(u"TOrdreInvocationService",
                        TEnvironnementServeurEssai::RequeteAppel(L, IServiceZone::IID, 6, TBytes(Entree, Entree + 5)),
                        CGenreInterlocuteurProgrammes);
  });
  EXPECT_FALSE(essai::ReponseException(Reponse));
  ASSERT_EQ(Service->FSuppressions.size(), 1u);
  EXPECT_EQ(Service->FSuppressions[0], (std::pair<Cardinal, Boolean>{42, true}));
}

}  // namespace
}  // namespace qv
