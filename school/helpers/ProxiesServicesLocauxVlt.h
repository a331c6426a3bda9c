// The service list of a school base of this product: the shared family's list
// (TProxiesServicesLocauxDor), then the seven services of this product's edition, one row each of
// school/services/core/ListeServicesLocaux.inc, then the registrations not yet moved into their
// row (CreerServicesPersonnesProvisoires).
#pragma once

#include "school/helpers/ProxiesServicesLocauxDor.h"

namespace qv {

class TBaseXiVlt;
class TNetBase;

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
