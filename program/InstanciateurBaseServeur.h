// The server's instantiator of bases and the service list of the served base.
//
// Every base of the process is made here: number 0 is the served base (its modification
// commands generated, published to the product's client programs), every other number an
// auxiliary base (opened for imports, previous-year data and the like, never published). Each
// time a base's tables are emptied, at the start of a read or creation, the base receives a new
// service list: the served base the server's list, an auxiliary base the product's list; both
// with the external-files service. The served base is then published, before its data are
// read.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "school/services/core/ProxiesServicesLocauxVlt.h"
#include "store/InstanciateurBase.h"

namespace qv {

class TMulticastEventsManager;
class TNetBaseVlt;
class TVltNetBaseServeur;
struct ITacheNetBaseServeur;

// The served base's list: the product's list, then the annex-data handler over the school base
// (one base transaction per call, the dry run), the proxy-management service, the hosting
// service, the web data-entry service and the teacher-edition merge's service.
class TProxiesServicesLocauxServeurVLT : public TProxiesServicesLocauxVlt {
 public:
  TProxiesServicesLocauxServeurVLT(TBaseXiVlt* ABaseXiVLT, TNetBaseVlt* ANetBaseVLT);
};

class TInstanciateurBaseServeur : public TCustomInstanciateurBase {
 public:
  // With the proxy list published. AEvenements: the application's events manager (may be nil).
  explicit TInstanciateurBaseServeur(TMulticastEventsManager* AEvenements = nullptr);

  // A school base of that number and its stored base: for 0 the served base (TVltNetBaseServeur),
  // its modification commands generated, its notifier made with the developer options of the
  // network notifier, its work session the single-station one, its skeleton manager as its
  // direct-write hook, its external-files provider and the pieces of the factories added (in their
  // order); otherwise an auxiliary base (TVltNetBaseAuxiliaire), opened read-only, without any.
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override;
  // Gives the base its new service list (the previous one is freed first) and publishes base 0.
  // A served base still published loses its publication first, so that the interlocutor never
  // keeps the list being freed; a list whose making raises leaves the base without one.
  void SurVidage(TNetBase* ANetBase) override;
  void GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) override;
  // The interlocutor of the product's client programs (kind 1); nil without a manager or
  // without that interlocutor.
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override;
  bool NouvelIdentifiantSurCopie() override { return false; }

  // A factory of a piece of the served base (the backup and archive tasks, the identifiers
  // export task), called for each served base made from now on; a nil piece is none.
  using TFabriqueTacheBaseServeur = std::function<TRef<ITacheNetBaseServeur>(TVltNetBaseServeur& ABase)>;
  void AjouterFabriqueTache(TFabriqueTacheBaseServeur AFabrique) { FFabriquesTaches.push_back(std::move(AFabrique)); }

 protected:
  // The served base's list (AServie) or an auxiliary base's.
  virtual std::unique_ptr<TProxiesServicesLocauxVlt> CreerListeServices(TNetBaseVlt* ANetBase, TBaseXiVlt* ABaseXi,
                                                                        bool AServie);

 private:
  TMulticastEventsManager* FEvenements;
  std::vector<TFabriqueTacheBaseServeur> FFabriquesTaches;
};

}  // namespace qv
