// The base of the stream managers: the class name, and nothing done but what a subclass
// overrides (EstConcerne is its own).
#pragma once

#include "admin/I_GestionFlux.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TGestionFlux : public TObjetInterfacable, public virtual IGestionFlux {
  QV_CLASSE(TGestionFlux)
  QV_INTERFACES(TObjetInterfacable, IGestionFlux)
 public:
  explicit TGestionFlux(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  String GetNom() override;
  void Produire(Integer, const TInfosFlux*, TStream*, std::unique_ptr<TInfosFlux>&) override {}
  void ApresProduction(Integer, const TInfosFlux*) override {}
  void Exploiter(Integer, const TInfosFlux*, TStream*) override {}
  void ApresExploitation(Integer, const TInfosFlux*) override {}
  void VerifierExpediteur(Integer, const TInfosFlux*) override {}
};

}  // namespace qv
