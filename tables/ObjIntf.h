// The root of the table engine's objects (tables, hooks, transactional objects): it answers
// interface queries from its class's interface list but counts no reference. _AddRef and
// _Release return -1 and never free the object; its one owner frees it explicitly.
#pragma once

#include "core/base/Classe.h"
#include "core/base/Interface.h"

namespace qv {

class TObjIntf : public virtual IInterface {
 public:
  TObjIntf() = default;
  ~TObjIntf() override = default;

  HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
  Integer _AddRef() override { return -1; }
  Integer _Release() override { return -1; }

  // The interfaces the class lists (QV_INTERFACES works on this root as on
  // TObjetInterfacable); here only IInterface.
  virtual bool ObtenirInterface(const TGUID& AIID, void** AObjet);

  static const TClasse& Classe();
  virtual const TClasse& ClasseObjet() const;

 protected:
  // Copying copies no state of its own; only subclasses that save copies of themselves (the
  // transactional objects) use it.
  TObjIntf(const TObjIntf&) = default;
  TObjIntf& operator=(const TObjIntf&) = default;
};

}  // namespace qv
