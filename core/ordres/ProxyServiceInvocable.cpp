#include "core/ordres/ProxyServiceInvocable.h"

#include "core/ordres/AppelServiceEnCours.h"
#include "core/ordres/DefinitionsProxies.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>
#include <vector>

#include "core/base/AuFinal.h"
#include "core/base/Exception.h"
#include "core/systeme/QVFactoryGUID.h"
#include "core/base/ResourceString.h"
#include "core/base/VecteursLibres.h"

namespace qv {

QV_RESOURCESTRING(SServiceNonRecense, u"Service non recensé %s")
QV_RESOURCESTRING(SInvocationADistanceInterdite, u"L'invocation à distance n'est pas autorisée pour ce type de service")
QV_RESOURCESTRING(SProxySansInvocateur, u"Le service %s n'a pas de canal d'invocation.")

QV_DEFINIR_CLASSE(TProxyServiceInvocable, TObjetSerialisable)
QV_DEFINIR_CLASSE(TProxyServiceLocal, TProxyServiceInvocable)

// ---------------------------------------------------------------------------------------------
// TProxyServiceInvocable

TProxyServiceInvocable::TProxyServiceInvocable(bool) : TObjetSerialisable(true) {}

void TProxyServiceInvocable::InvoquerADistance(Integer AIndiceMethode, const TBytes& AParametresEntree,
                                               const TBytes& ADonneesAnnexes, TBytes& AParametresSortie) {
  if (!FInvocateur) throw Exception(Texte(SProxySansInvocateur, {FGuidService.VersChaine()}));
  AParametresSortie = FInvocateur->EnvoyerInvocation(FGuidService, AIndiceMethode, AParametresEntree, ADonneesAnnexes);
}

void TProxyServiceInvocable::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireGuid(FGuidService);
}

void TProxyServiceInvocable::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  AFormatter->LireGuid(FGuidService);
}

void TProxyServiceInvocable::SerialiserTraceInvocation(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  AFormatter->DebutEcritureBloc(u"Classe");
  AFormatter->EcrireChaine(ClasseObjet().NomClasse());
  AFormatter->FinEcritureBloc();
  AFormatter->DebutEcritureBloc(u"Service");
  AFormatter->EcrireGuid(FGuidService);
  AFormatter->FinEcritureBloc();
}

void LeverInvocationADistanceInterdite() { throw Exception(Texte(SInvocationADistanceInterdite)); }

void TProxyServiceLocal::Invoquer(Integer, IContexteSerialisation*, const TBytes&, TBytes&) {
  LeverInvocationADistanceInterdite();
}

// ---------------------------------------------------------------------------------------------
// TListeProxiesServicesInvocables

namespace {

using TDefinitionsJournal = std::vector<std::pair<TGUID, TRef<IProxyServiceInvocable>>>;

// The GUIDs a list defined while ServicesDefinisPar runs, each with the proxy it had before its
// first definition there; the innermost call for a list records, and gives what it saw to the
// enclosing one when it ends.
struct TJournalDefinitions {
  const TListeProxiesServicesInvocables* Liste;
  TDefinitionsJournal Definitions;
  TJournalDefinitions* Englobant;
  bool Contient(const TGUID& AService) const {
    return std::any_of(Definitions.begin(), Definitions.end(), [&](const auto& D) { return D.first == AService; });
  }
};
thread_local TJournalDefinitions* GJournalDefinitions = nullptr;

TJournalDefinitions* JournalDe(const TListeProxiesServicesInvocables* AListe) {
  for (TJournalDefinitions* J = GJournalDefinitions; J; J = J->Englobant)
    if (J->Liste == AListe) return J;
  return nullptr;
}

}  // namespace

std::vector<TGUID> ServicesDefinisPar(TListeProxiesServicesInvocables& AListe, const std::function<void()>& AAction) {
  // The room of a journal that ended before: a base's service list runs a few hundred of these
  // at each emptying of its tables, most defining one service.
  using TJournauxLibres = TVecteursLibres<TDefinitionsJournal::value_type>;
  TJournalDefinitions Journal{&AListe, TJournauxLibres::Prendre(), GJournalDefinitions};
  GJournalDefinitions = &Journal;
  {
    TAuFinal Fin([&] {
      GJournalDefinitions = Journal.Englobant;
      if (TJournalDefinitions* Englobant = JournalDe(&AListe))
        for (const auto& D : Journal.Definitions)
          if (!Englobant->Contient(D.first)) Englobant->Definitions.push_back(D);
    });
    AAction();
  }
  std::vector<TGUID> R;
  // One search per GUID: an entry always holds a proxy.
  for (const auto& [Guid, Avant] : Journal.Definitions)
    if (const auto Proxy = AListe.ChercherProxy(Guid); Proxy && Proxy.get() != Avant.get()) R.push_back(Guid);
  std::sort(R.begin(), R.end());  // the list's order
  // The proxies the journal kept are released here, as they were when it ended with the call.
  TJournauxLibres::Rendre(std::move(Journal.Definitions));
  return R;
}

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables()
    : TListeProxiesServicesInvocables(TQVFactoryGUID::CreateTGUID()) {}

namespace {

// The generations of the lists' entries: each change of any list takes the next one.
std::atomic<uint64_t> GGenerationsListes{0};

uint64_t NouvelleGeneration() noexcept { return GGenerationsListes.fetch_add(1, std::memory_order_relaxed) + 1; }

// A thread's memory of its last look-ups of services by GUID (a cascade asks for the same few
// services at every article it deletes): a few places, chosen by the GUID, each naming the list
// and the generation of its entries when the proxy was found there. A place answers only while
// that list is unchanged; the list holds the proxy until then.
struct TProxyMemorise {
  const TListeProxiesServicesInvocables* Liste = nullptr;
  uint64_t Generation = 0;
  TGUID Service;
  IProxyServiceInvocable* Proxy = nullptr;
};
constexpr size_t CPlacesMemoire = 32;
thread_local std::array<TProxyMemorise, CPlacesMemoire> GProxiesMemorises;

TProxyMemorise& PlaceMemoire(const TGUID& AService) noexcept {
  return GProxiesMemorises[TGUIDHash()(AService) % CPlacesMemoire];
}

}  // namespace

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau)
    : FIdentifiantReseau(AIdentifiantReseau), FGeneration(NouvelleGeneration()) {}

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables() { Vider(); }

void TListeProxiesServicesInvocables::Modifiee() noexcept { FGeneration = NouvelleGeneration(); }

IProxyServiceInvocable* TListeProxiesServicesInvocables::TrouverProxy(const TGUID& AService) const {
  TProxyMemorise& Place = PlaceMemoire(AService);
  if (Place.Liste == this && Place.Generation == FGeneration && Place.Service == AService) return Place.Proxy;
  const auto Trouve = FProxies.find(AService);
  if (Trouve == FProxies.end()) return nullptr;
  Place = {this, FGeneration, AService, Trouve->second.get()};
  return Place.Proxy;
}

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& AService) const { return TrouverProxy(AService) != nullptr; }

TRef<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& AService) const {
  // An entry always holds a proxy: DefinirProxy removes the entry given nil.
  TRef<IProxyServiceInvocable> Proxy = ChercherProxy(AService);
  if (!Proxy) throw Exception(Texte(SServiceNonRecense, {AService.VersChaine()}));
  return Proxy;
}

void TListeProxiesServicesInvocables::RemplacerProxies(TProxies AProxies) {
  Modifiee();
  FProxies.swap(AProxies);
}

void TListeProxiesServicesInvocables::DefinirProxy(const TGUID& AService, const TRef<IProxyServiceInvocable>& AProxy) {
  Modifiee();
  // One search: the place of AService, its entry's when it has one.
  const auto Place = FProxies.lower_bound(AService);
  const bool Present = Place != FProxies.end() && !(AService < Place->first);
  if (GJournalDefinitions)
    if (TJournalDefinitions* Journal = JournalDe(this); Journal && !Journal->Contient(AService))
      Journal->Definitions.emplace_back(AService, Present ? Place->second : TRef<IProxyServiceInvocable>());
  TRef<IProxyServiceInvocable> Ancien;  // released once the list is consistent again
  if (AProxy) {
    if (Present)
      Ancien = std::exchange(Place->second, AProxy);
    else
      FProxies.emplace_hint(Place, AService, AProxy);
    return;
  }
  if (!Present) return;
  Ancien = std::move(Place->second);
  FProxies.erase(Place);
}

TRef<IProxyServiceInvocable> TListeProxiesServicesInvocables::ChercherProxy(const TGUID& AService) const {
  return TRef<IProxyServiceInvocable>(TrouverProxy(AService));
}

TRef<IInterface> TListeProxiesServicesInvocables::GetService(const TGUID& AService) const {
  // The list holds the proxy for the length of the call: it is read without a count of its own.
  IProxyServiceInvocable* const Proxy = TrouverProxy(AService);
  if (!Proxy) throw Exception(Texte(SServiceNonRecense, {AService.VersChaine()}));
  if (TRef<IInterface> Implementation = Proxy->GetImplementation()) return Implementation;
  return TRef<IInterface>(static_cast<IInterface*>(Proxy));
}

void TListeProxiesServicesInvocables::Vider() {
  // The proxies (and the services they keep) are released after the list is emptied: a
  // service being destroyed finds a consistent list.
  TProxies Retires;
  Modifiee();
  Retires.swap(FProxies);
}

std::vector<TRef<IProxyServiceInvocable>> TListeProxiesServicesInvocables::TableauProxies(Integer ATypeDeClient) const {
  std::vector<TRef<IProxyServiceInvocable>> Resultat;
  for (const auto& [Guid, Proxy] : FProxies)
    if (Proxy->GetMasqueTypeClient() & ATypeDeClient) Resultat.push_back(Proxy);
  return Resultat;
}

namespace {
thread_local const TypeAppelServiceEnCours* GAppelServiceEnCours = nullptr;

// Makes a call current for its lifetime, then gives back the one it stacked on.
class TAppelServiceEnCoursPose {
 public:
  explicit TAppelServiceEnCoursPose(TypeAppelServiceEnCours AAppel) : FAppel(AAppel), FPrecedent(GAppelServiceEnCours) {
    GAppelServiceEnCours = &FAppel;
  }
  ~TAppelServiceEnCoursPose() { GAppelServiceEnCours = FPrecedent; }
  TAppelServiceEnCoursPose(const TAppelServiceEnCoursPose&) = delete;
  TAppelServiceEnCoursPose& operator=(const TAppelServiceEnCoursPose&) = delete;

 private:
  TypeAppelServiceEnCours FAppel;
  const TypeAppelServiceEnCours* FPrecedent;
};
}  // namespace

const TypeAppelServiceEnCours* GetAppelServiceEnCours() { return GAppelServiceEnCours; }

// Annexes sent to a list without a handler: the message a base's handler gives for annexes it
// does not know.
QV_RESOURCESTRING(SAnnexesSansGestionnaire, u"Le serveur a reçu des données dans un format inconnu")

void TListeProxiesServicesInvocables::InvoquerViaProxy(const TGUID& AService, Integer AIndiceMethode,
                                                       IContexteSerialisation* AContexte, const TBytes& AParametresEntree,
                                                       const TBytes& ADonneesAnnexes, TBytes& AParametresSortie) {
  const TRef<IProxyServiceInvocable> Proxy = GetProxy(AService);
  const TRef<IGestionDonneesAnnexes> Gestion = FGestionDonneesAnnexes;
  // The call is current for the annex handler until its context is closed.
  const TAppelServiceEnCoursPose Pose({Proxy.get(), AIndiceMethode});
  TRef<IInterface> Contexte;
  if (Gestion)
    Contexte = Gestion->Commencer(ADonneesAnnexes);
  else if (!ADonneesAnnexes.empty())
    // Nothing here could undo the call: a dry run (or any annex) is refused before it runs.
    throw Exception(Texte(SAnnexesSansGestionnaire));
  TBytes Sortie;
  try {
    Proxy->Invoquer(AIndiceMethode, AContexte, AParametresEntree, Sortie);
  } catch (...) {
    if (Gestion) Gestion->Terminer(Contexte.get(), false);
    throw;
  }
  if (Gestion) Gestion->Terminer(Contexte.get(), true);
  AParametresSortie = std::move(Sortie);
}

}  // namespace qv
