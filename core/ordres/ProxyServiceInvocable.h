// Service proxies and the proxy lists through which every remote call runs.
//
// A service is registered in a proxy list under its interface GUID, through a proxy that knows
// the service's GUID, the object that implements it (a local service), the kinds of client
// allowed to call it (a bit mask) and, in a client-side proxy, the channel that sends calls.
// A call names the service by GUID and the method by its number; InvoquerViaProxy runs it in
// the context the list's annex-data handler opens (on a base: one base transaction, committed on
// success, rolled back on failure or for a simulation); a list without one refuses annexes.
//
// Serialised form of a proxy (complete form, after its class name): the service GUID (16 bytes);
// the generic proxy adds the descriptions of its methods (ProxyGeneriqueServiceInvocable.h).
// Trace form: a block "Classe" holding the class name as declared, then a block "Service"
// holding the GUID.
#pragma once

#include <map>

#include "core/objets/ContexteSerialisation.h"
#include "core/serial/FSTraceInfoInvocation.h"
#include "core/serial/ObjetSerialisable.h"

namespace qv {

// The channel through which a client-side proxy sends its calls (its other operations belong
// to the client-side transport).
struct IInvocateurService : virtual IInterface {
  static constexpr TGUID IID = GUID("{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}");
  // Sends one call and returns the output bytes of its response.
  virtual TBytes EnvoyerInvocation(const TGUID& AService, Integer AIndiceMethode, const TBytes& AParametresEntree,
                                   const TBytes& ADonneesAnnexes) = 0;
};

// What surrounds each call run through a proxy list.
struct IGestionDonneesAnnexes : virtual IInterface {
  static constexpr TGUID IID = GUID("{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}");
  // The annex bytes a client sends with its calls.
  virtual TBytes GetDonneesAnnexes() = 0;
  // Opens the context of one call from its annex bytes; raises, opening nothing, for bytes it
  // does not recognise.
  virtual TRef<IInterface> Commencer(const TBytes& ADonneesAnnexes) = 0;
  // Closes the context: ASucces when the call completed.
  virtual void Terminer(IInterface* AContexte, bool ASucces) = 0;
};

struct IProxyServiceInvocable : virtual IInterface {
  static constexpr TGUID IID = GUID("{B670E164-117C-42AD-A167-7BED7ED77EDA}");
  virtual TGUID GetGuidService() = 0;
  virtual void SetGuidService(const TGUID& AGuid) = 0;
  virtual TRef<IInterface> GetImplementation() = 0;
  virtual void SetImplementation(const TRef<IInterface>& AImplementation) = 0;
  virtual Integer GetMasqueTypeClient() = 0;
  virtual void SetMasqueTypeClient(Integer AMasque) = 0;
  virtual TRef<IInvocateurService> GetInvocateur() = 0;
  virtual void SetInvocateur(const TRef<IInvocateurService>& AInvocateur) = 0;
  // Reads the input parameters from AParametresEntree with the context given to the
  // formatter, calls the implementation's method number AIndiceMethode and writes its output
  // parameters into AParametresSortie.
  virtual void Invoquer(Integer AIndiceMethode, IContexteSerialisation* AContexte, const TBytes& AParametresEntree,
                        TBytes& AParametresSortie) = 0;
};

// Always self-destroying; the mask is -1 (every kind of client) until set.
class TProxyServiceInvocable : public TObjetSerialisable,
                               public virtual IProxyServiceInvocable,
                               public virtual IFSTraceInfoInvocation {
  QV_CLASSE(TProxyServiceInvocable)
  QV_INTERFACES(TObjetSerialisable, IProxyServiceInvocable, IFSTraceInfoInvocation)
 public:
  explicit TProxyServiceInvocable(bool ALiberationAutomatique = true);

  TGUID GetGuidService() override { return FGuidService; }
  void SetGuidService(const TGUID& AGuid) override { FGuidService = AGuid; }
  TRef<IInterface> GetImplementation() override { return FImplementation; }
  void SetImplementation(const TRef<IInterface>& AImplementation) override { FImplementation = AImplementation; }
  Integer GetMasqueTypeClient() override { return FMasqueTypeClient; }
  void SetMasqueTypeClient(Integer AMasque) override { FMasqueTypeClient = AMasque; }
  TRef<IInvocateurService> GetInvocateur() override { return FInvocateur; }
  void SetInvocateur(const TRef<IInvocateurService>& AInvocateur) override { FInvocateur = AInvocateur; }

  // Sends the call through the channel; raises when the proxy has none.
  void InvoquerADistance(Integer AIndiceMethode, const TBytes& AParametresEntree, const TBytes& ADonneesAnnexes,
                         TBytes& AParametresSortie);

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void SerialiserTraceInvocation(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  TGUID FGuidService;
  TRef<IInterface> FImplementation;
  Integer FMasqueTypeClient = -1;
  TRef<IInvocateurService> FInvocateur;
};

// "L'invocation à distance n'est pas autorisée pour ce type de service".
[[noreturn]] void LeverInvocationADistanceInterdite();

// The proxy of a service that may only be called inside the process: the list gives its
// implementation to local callers, and a remote call raises.
class TProxyServiceLocal : public TProxyServiceInvocable {
  QV_CLASSE(TProxyServiceLocal)
 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  // Raises (LeverInvocationADistanceInterdite).
  void Invoquer(Integer AIndiceMethode, IContexteSerialisation* AContexte, const TBytes& AParametresEntree,
                TBytes& AParametresSortie) override;
};

// A list of proxies by service GUID. It keeps its proxies, and through them the services,
// alive; proxies are listed in the order of their GUIDs.
class TListeProxiesServicesInvocables {
 public:
  // A new GUID as network identifier.
  TListeProxiesServicesInvocables();
  explicit TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau);
  virtual ~TListeProxiesServicesInvocables();
  TListeProxiesServicesInvocables(const TListeProxiesServicesInvocables&) = delete;
  TListeProxiesServicesInvocables& operator=(const TListeProxiesServicesInvocables&) = delete;

  const TGUID& IdentifiantReseau() const { return FIdentifiantReseau; }
  const TRef<IGestionDonneesAnnexes>& GetGestionDonneesAnnexes() const { return FGestionDonneesAnnexes; }
  // Set by the lists of a base, with a handler over that base.
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes> AGestion) { FGestionDonneesAnnexes = std::move(AGestion); }

  bool ProxyRecense(const TGUID& AService) const;
  // Raises "Service non recensé %s" when no proxy is registered under AService.
  TRef<IProxyServiceInvocable> GetProxy(const TGUID& AService) const;
  // The proxy registered under AService, nil when none.
  TRef<IProxyServiceInvocable> ChercherProxy(const TGUID& AService) const;
  // A proxy is added or replaces the one under AService; nil removes the entry.
  void DefinirProxy(const TGUID& AService, const TRef<IProxyServiceInvocable>& AProxy);
  // The proxy's implementation, or the proxy itself when it has none; raises "Service non
  // recensé %s" for an unknown GUID.
  TRef<IInterface> GetService(const TGUID& AService) const;
  void Vider();
  // The proxies whose mask shares at least one bit with ATypeDeClient.
  std::vector<TRef<IProxyServiceInvocable>> TableauProxies(Integer ATypeDeClient) const;
  // Runs one call: finds the proxy (nothing else happens when there is none), opens the call's
  // context with the list's annex handler (without one, annex bytes are refused before the call
  // runs), invokes the proxy, closes the context with success when the call completed, with
  // failure (once) when it raised, the exception going on; AParametresSortie is set on success.
  void InvoquerViaProxy(const TGUID& AService, Integer AIndiceMethode, IContexteSerialisation* AContexte,
                        const TBytes& AParametresEntree, const TBytes& ADonneesAnnexes, TBytes& AParametresSortie);

 protected:
  using TProxies = std::map<TGUID, TRef<IProxyServiceInvocable>>;
  const TProxies& ProxiesRecenses() const { return FProxies; }
  // Every proxy at once, the former ones released once the list holds the new ones.
  void RemplacerProxies(TProxies AProxies);

  TRef<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
  TGUID FIdentifiantReseau;

 private:
  // The proxy under AService, nil when none: asked of the thread's memory of the last
  // look-ups before the map.
  IProxyServiceInvocable* TrouverProxy(const TGUID& AService) const;
  // The list's entries changed: what the threads remember of it no longer answers.
  void Modifiee() noexcept;

  TProxies FProxies;
  // The state of the entries, new at each change and unique to the process, so that a list
  // made at the address of one freed is not taken for it.
  uint64_t FGeneration;
};

}  // namespace qv
