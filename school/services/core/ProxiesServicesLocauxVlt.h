// The service list of a school base: every service of the shared school-data family, one row of
// school/services/core/ListeServicesLocaux.inc each, made in row order, each service
// registering itself in the list, which keeps it. A row without a service of its own registers nothing; a
// stand-in's row registers it for the server's own code only.
//
// The list keeps, per row, what the row registered: the proxies' GUIDs the row added or replaced.
// A constructor that raises passes out of the list's constructor: the base then gets no list.
//
// The service list of a school base of this product (TProxiesServicesLocauxVlt): the shared
// family's list (TProxiesServicesLocauxDor), then the seven services of this product's edition,
// one row each of school/services/core/ListeServicesLocaux.inc, then the registrations not yet
// moved into their row (CreerServicesPersonnesProvisoires).
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

class TBaseXiDor;
class TNetBase;

// One row as the list made it.
struct TRangeeServiceLocal {
  String Classe;
  TGenreRangeeService Genre;
  std::vector<TGUID> Services;
};

class TProxiesServicesLocauxDor : public TListeProxiesServicesInvocables {
 public:
  // A new network identifier; no annex-data handler (the served base's list sets its own). The
  // stored base and the school base outlive the list.
  TProxiesServicesLocauxDor(TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  const std::vector<TRangeeServiceLocal>& Rangees() const noexcept { return FRangees; }

 protected:
  using TCreation = TCreationServiceDeRangee;
  // Runs every row of AFamille, in row order.
  void FaireRangees(TFamilleRangeeService AFamille, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);
  // Runs one row (ACreation nil for a row without a service) and records what it registered.
  void FaireRangee(const char16_t* AClasse, TGenreRangeeService AGenre, TCreation ACreation, TNetBase* ANetBase,
                   TBaseXiDor* ABaseXiDor);

 private:
  std::vector<TRangeeServiceLocal> FRangees;
};

class TBaseXiVlt;

class TProxiesServicesLocauxVlt : public TProxiesServicesLocauxDor {
 public:
  // The stored base and the school base outlive the list. No annex-data handler: the list of
  // a base that serves clients sets its own.
  TProxiesServicesLocauxVlt(TNetBase* ANetBase, TBaseXiVlt* ABaseXi);

  TNetBase* NetBase() const { return FNetBase; }
  TBaseXiVlt* BaseXiVlt() const { return FBaseXi; }

 private:
  TNetBase* FNetBase;
  TBaseXiVlt* FBaseXi;
};

}  // namespace qv
