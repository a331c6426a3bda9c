#include "core/objets/ObjetInterfacableExtensible.h"

namespace qv {

QV_DEFINIR_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
  if (!FExtensions) return;
  auto Extensions = std::move(FExtensions);
  for (auto& [Guid, Extension] : *Extensions) {
    // The release goes through the extension to this object, whose count comes back to
    // where it was; the extension sees 0 and, when self-destroying, destroys itself.
    _AddRef();
    Extension.FExtension->_Release();
  }
}

bool TObjetInterfacableExtensible::AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) {
  if (!AExtension) return false;
  // Held while it is attached, as the caller's own reference would be.
  TRef<IAvecConteneur> Garde(AExtension);
  if (!FExtensions) FExtensions = std::make_unique<std::unordered_map<TGUID, TExtension, TGUIDHash>>();
  void* Interface = nullptr;
  if (AExtension->QueryInterface(AGuid, &Interface) != S_OK || !Interface) return false;
  // The query counted one reference on the extension: it is released when this returns,
  // after the references have moved to this object when the extension was accepted.
  struct TRelacher {
    IInterface* FObjet;
    ~TRelacher() { FObjet->_Release(); }
  } Relacher{AExtension};
  if (FExtensions->contains(AGuid)) return false;
  if (!AExtension->DefinirConteneur(static_cast<IInterfaceExtensible*>(this))) return false;
  FExtensions->emplace(AGuid, TExtension{Interface, static_cast<IInterface*>(AExtension)});
  return true;
}

bool TObjetInterfacableExtensible::ObtenirInterface(const TGUID& AIID, void** AObjet) {
  *AObjet = nullptr;
  if (detail::ObtenirParmi<TObjetInterfacableExtensible, IInterfaceExtensible>(this, AIID, AObjet) ||
      TObjetInterfacable::ObtenirInterface(AIID, AObjet))
    return true;
  if (!FExtensions) return false;
  const auto Trouve = FExtensions->find(AIID);
  if (Trouve == FExtensions->end()) return false;
  *AObjet = Trouve->second.FInterface;
  _AddRef();  // what the extension would forward here
  return true;
}

}  // namespace qv
