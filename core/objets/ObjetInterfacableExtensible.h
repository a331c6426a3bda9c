// An interfaced object to which other objects attach as extensions, each under one interface
// GUID. An extension is an aggregated object: once attached, its counting and its interface
// queries go to this object, and a query of this object for the GUID answers the extension.
#pragma once

#include <memory>
#include <unordered_map>

#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct IInterfaceExtensible : virtual IInterface {
  static constexpr TGUID IID = GUID("{E9500582-8844-43F5-AF12-3923B0E5892D}");
  // Attaches AExtension under AGuid. Refused (false, nothing changed) when the extension does
  // not support AGuid, when AGuid already has an extension, or when the extension does not
  // accept this object as its container.
  virtual bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
};

class TObjetInterfacableExtensible : public TObjetInterfacable, public virtual IInterfaceExtensible {
  QV_CLASSE(TObjetInterfacableExtensible)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  // Releases every extension; a self-destroying extension then destroys itself.
  ~TObjetInterfacableExtensible() override;

  bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override;
  // The class's own interfaces first, then the extension attached under AIID.
  bool ObtenirInterface(const TGUID& AIID, void** AObjet) override;

 private:
  struct TExtension {
    void* FInterface;         // the extension's interface for the GUID, uncounted
    IInterface* FExtension;   // the extension itself, released at destruction
  };
  std::unique_ptr<std::unordered_map<TGUID, TExtension, TGUIDHash>> FExtensions;
};

}  // namespace qv
