// The process-wide dictionary of extensions: long-lived services and managers are published
// there under one or more interface GUIDs and found by GUID. The dictionary holds a counted
// reference to each, so a published object lives at least until it is unpublished.
#pragma once

#include <initializer_list>
#include <unordered_map>

#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TDictionnaireExtensions {
 public:
  TDictionnaireExtensions() = default;
  TDictionnaireExtensions(const TDictionnaireExtensions&) = delete;
  TDictionnaireExtensions& operator=(const TDictionnaireExtensions&) = delete;
  ~TDictionnaireExtensions();

  // Raises EDuplicateKey when AGuid is already published; the entry there is kept.
  void AjouterExtension(const TGUID& AGuid, const TRef<IInterface>& AInterface);
  // The same interface under each GUID, in order; a duplicate stops there, the GUIDs before it
  // staying published.
  void AjouterExtension(std::initializer_list<TGUID> AGuids, const TRef<IInterface>& AInterface);
  // Nil when nothing is published under AGuid.
  TRef<IInterface> GetExtension(const TGUID& AGuid) const;
  // Unpublishes the object published under AGuid, under every GUID it has.
  void SupprimerExtension(const TGUID& AGuid);
  void ViderExtensions();

 private:
  std::unordered_map<TGUID, TRef<IInterface>, TGUIDHash> FExtensions;
};

class TSingletonDictionnaireExtensions : public TClasseFinalisable {
 public:
  static void AjouterExtension(const TGUID& AGuid, const TRef<IInterface>& AInterface);
  static void AjouterExtension(std::initializer_list<TGUID> AGuids, const TRef<IInterface>& AInterface);
  static TRef<IInterface> GetExtension(const TGUID& AGuid);
  static void SupprimerExtension(const TGUID& AGuid);
  static void ViderExtensions();
  // Frees the dictionary, releasing every extension still published.
  static void Finaliser();

 private:
  static TDictionnaireExtensions& Dictionnaire();
};

}  // namespace qv
