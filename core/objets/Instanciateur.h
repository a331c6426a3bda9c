// Factories attached to a class's meta-information: the formatters create every object they
// read through the IInstanciateur of the name read.
#pragma once

#include <memory>

#include "core/objets/ListeMetaInfo.h"

namespace qv {

// Frees an object created by a factory: an interfaced object dies now when nothing references
// it, else with its last reference; any other object (stream, exception) is deleted.
struct TLibererObjet {
  void operator()(IInterface* AObjet) const;
};
// The owner of a newly created object. While owned, an interfaced object does not destroy
// itself when a passing reference is dropped.
using TObjetPossede = std::unique_ptr<IInterface, TLibererObjet>;
TObjetPossede Posseder(IInterface* AObjet);

// Hands an owned object over to counted references: an interfaced object then lives as long
// as its references. An object whose lifetime is not counted cannot be held that way: it is
// freed and nil is returned.
TRef<IInterface> ConfierAuxReferences(TObjetPossede AObjet);

struct IInstanciateur : virtual IInterface {
  static constexpr TGUID IID = GUID("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}");
  virtual TObjetPossede Instancier() = 0;
  virtual TRef<IInterface> InstancierInterface() = 0;
};

struct IInstanciateurObjetSerialisable : virtual IInterface {
  static constexpr TGUID IID = GUID("{A664AAF8-770B-407F-A93F-BDA33DEF5137}");
  virtual TObjetPossede Instancier(bool ALiberationAutomatique) = 0;
};

// The factory of one class; self-destroying.
class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
  QV_CLASSE(TCustomInstanciateur)
  QV_INTERFACES(TObjetInterfacable, IInstanciateur)
 public:
  explicit TCustomInstanciateur(const TClasse* AClasse) : TObjetInterfacable(true), FClasse(AClasse) {}

  TRef<IInterface> InstancierInterface() override { return ConfierAuxReferences(Instancier()); }
  const TClasse* GetClasse() const { return FClasse; }

 protected:
  const TClasse* FClasse;
};

// The class's meta-information; when it has no IInstanciateur yet, the class's
// DeclarerExtensions attaches its factories first. Every serialisable class is declared this
// way at start-up, so that its name can be read before any stream arrives.
TRef<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasse& AClasse);
template <class T>
TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() {
  return DeclarerMetaInfoClasse(T::Classe());
}

}  // namespace qv
