#include "services/GestionDonneesAnnexesBaseXi.h"

#include <cstdlib>
#include <typeinfo>

#include "core/objets/ContexteSerialisation.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/AppelServiceEnCours.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "services/ControleDroitsAppels.h"
#include "services/ResultatsServices.h"
#include "store/NetBaseTrans.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TGestionDonneesAnnexesBaseXi, TObjetSerialisable)

TRef<IControleDroitsAppels> GetControleDroitsAppels() {
  return Supports<IControleDroitsAppels>(TSingletonDictionnaireExtensions::GetExtension(IControleDroitsAppels::IID));
}

void LeverDroitsInsuffisants() {
  TRef<IResultat>(Construire<TResultatBaseDroitsInsuffisants>(true))->Lever();
  std::abort();  // Lever always raises; the compiler does not know it through the interface
}

namespace {
// The context of a call that may only read: its transaction (none without a manager).
class TContexteAppelLecture final : public TObjetInterfacable {
 public:
  explicit TContexteAppelLecture(TRef<IInterface> ATransaction)
      : TObjetInterfacable(true), FTransaction(std::move(ATransaction)) {}
  const TRef<IInterface>& Transaction() const { return FTransaction; }

 private:
  TRef<IInterface> FTransaction;
};

// The modification commands the call's transaction holds.
Integer NombreCommandes(IInterface* ATransaction) {
  const TRef<ITransactionBase> T = Supports<ITransactionBase>(ATransaction);
  const auto* Net = dynamic_cast<const TNetTransaction*>(T.get());
  return Net ? Net->NombreCommandes() : 0;
}
// The read-only context AContexte is, nil for a transaction. Its class is final: the exact type
// is compared first, so that a transaction (most calls' context) costs no search through its
// virtual bases.
TContexteAppelLecture* ContexteLecture(IInterface* AContexte) {
  if (!AContexte || typeid(*AContexte) != typeid(TContexteAppelLecture)) return nullptr;
  return dynamic_cast<TContexteAppelLecture*>(AContexte);
}

// The proxy of the described operation that a connection's call under way names; nil for the
// server's own calls.
TProxyAutoServiceInvocable* ProxyAppelConnexion(const TypeAppelServiceEnCours*& AAppel) {
  AAppel = GetAppelServiceEnCours();
  auto* Proxy = AAppel ? dynamic_cast<TProxyAutoServiceInvocable*>(AAppel->Proxy) : nullptr;
  if (!Proxy || !GetConnexionAppelante() || AAppel->IndiceMethode < 0 || AAppel->IndiceMethode >= Proxy->NombreMethodes())
    return nullptr;
  return Proxy;
}
}  // namespace

// A client reaches only described operations; the server's own calls are not checked.
bool VerifierAppelEnCours() {
  const TypeAppelServiceEnCours* Appel = nullptr;
  auto* Proxy = ProxyAppelConnexion(Appel);
  if (!Proxy) return true;
  const TRef<IControleDroitsAppels> Controle = GetControleDroitsAppels();
  return !Controle || Controle->VerifierAppel(Proxy->GetGuidService(), Appel->IndiceMethode, Proxy->NomService(),
                                              Proxy->Methode(Appel->IndiceMethode)->FNom);
}

// A service's code runs the other services' operations directly: the call under way stays the
// one the connection sent, which names another service.
void VerifierDroitNommeEnCours(const String& AService, const String& ADroit) {
  const TypeAppelServiceEnCours* Appel = nullptr;
  const auto* Proxy = ProxyAppelConnexion(Appel);
  if (!Proxy || Proxy->NomService() != AService) return;
  if (const TRef<IControleDroitsAppels> Controle = GetControleDroitsAppels()) Controle->VerifierDroitNomme(AService, ADroit);
}

TGestionDonneesAnnexesBaseXi::TGestionDonneesAnnexesBaseXi(bool ALiberationAutomatique, TBaseXi* ABase)
    : TObjetSerialisable(ALiberationAutomatique), FBase(ABase) {}

TBytes TGestionDonneesAnnexesBaseXi::GetDonneesAnnexes() {
  IBaseTrans* Gestionnaire = FBase ? FBase->GestionnaireTransactions() : nullptr;
  if (Gestionnaire && Gestionnaire->GetTransactionCourante()) return AnnexesSimulation();
  return {};
}

TRef<IInterface> TGestionDonneesAnnexesBaseXi::Commencer(const TBytes& ADonneesAnnexes) {
  Integer Mode = cModeTransactionNormal;
  if (ADonneesAnnexes == AnnexesSimulation())
    Mode = cModeTransactionSimulation;
  else if (!ADonneesAnnexes.empty())
    throw Exception(Texte(SAnnexesFormatInconnu));
  const bool Modification = VerifierAppelEnCours();
  TRef<IInterface> Transaction = FBase ? TRef<IInterface>(FBase->DebuterTransaction(Mode)) : TRef<IInterface>();
  if (Modification) return Transaction;
  return TRef<IInterface>(static_cast<IInterface*>(Creer<TContexteAppelLecture>(std::move(Transaction)).get()));
}

void TGestionDonneesAnnexesBaseXi::Terminer(IInterface* AContexte, bool ASucces) {
  if (auto* Lecture = ContexteLecture(AContexte)) {
    const TRef<IInterface> Transaction = Lecture->Transaction();
    if (ASucces && NombreCommandes(Transaction.get()) > 0) {
      Terminer(Transaction.get(), false);
      LeverDroitsInsuffisants();
    }
    Terminer(Transaction.get(), ASucces);
    return;
  }
  const TRef<ITransactionBase> Transaction = Supports<ITransactionBase>(AContexte);
  if (!Transaction) return;
  if (ASucces && !Transaction->EstSimulation())
    Transaction->Valider();
  else
    Transaction->Annuler();
}

void TGestionDonneesAnnexesBaseXi::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  FBase = nullptr;
  if (const TRef<IContexteSerialisation> Contexte = Supports<IContexteSerialisation>(AFormatter->GetContexte()))
    FBase = dynamic_cast<TBaseXi*>(Contexte->GetObjet(u"BaseXi").get());
}

}  // namespace qv
