// A box asked for inside a served call: not shown (no nested loop inside the call), journalled,
// and answered as closing it would.
#include <gtest/gtest.h>

#include "core/base/ApplicationPlateforme.h"
#include "core/ordres/Initialisation.h"
#include "core/ordres/InterfaceService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/ordres/ServiceInvocable.h"
#include "ui/widgets/QVMessages.h"

namespace qv {
namespace {

#define QV_METHODES_IServiceEssaiBoite(M) M(Integer, Demander)
QV_INTERFACE_SERVICE(IServiceEssaiBoite, "{6C1B0E3A-44D2-4F8B-9E6A-2B7C5D9F1A03}")
QV_DEFINIR_INFOS_SERVICE(IServiceEssaiBoite)

// Its one operation asks a question, and notes whether a box was up meanwhile.
class TServiceEssaiBoite : public TServiceInvocable, public virtual IServiceEssaiBoite {
  QV_INTERFACES(TServiceInvocable, IServiceEssaiBoite)
 public:
  using TServiceInvocable::TServiceInvocable;
  Integer Demander() override {
    Reponse = AfficherMessage(true, u"Supprimer la classe ?", u"", GBM_Confirmation, BM_Oui | BM_Non);
    return Reponse;
  }
  static inline Integer Reponse = -1;
};

TEST(BoiteDansUnAppel, JournaliseeEtReponduSansFenetre) {
  InitialiserCore();
  std::vector<String> Journal;
  const TAfficheurMessages Precedent =
      DefinirAfficheurMessages([&](const String&, const String& M, TypeGenreMessage) { Journal.push_back(M); });
  // The window displayers journal through the operation that was there before them.
  InstallerAfficheursQt();
  TListeProxiesServicesInvocables Liste;
  Creer<TServiceEssaiBoite>(&Liste)->Recenser<IServiceEssaiBoite>();
  TBytes Sortie;
  Liste.InvoquerViaProxy(IServiceEssaiBoite::IID, cPremiereMethodeService, nullptr, {}, {}, Sortie);
  EXPECT_EQ(TServiceEssaiBoite::Reponse, mrNo);
  EXPECT_TRUE(BoitesAffichees().empty());
  EXPECT_EQ(Journal, std::vector<String>{u"Supprimer la classe ?"});
  Liste.Vider();
  RetirerAfficheursQt();
  DefinirAfficheurMessages(Precedent);
}

}  // namespace
}  // namespace qv
