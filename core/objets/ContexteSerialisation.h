// The serialisation context: what the formatters that read a base's files and the calls made on
// it carry (IFormatter::SetContexte), so that what they read reaches the objects of that base.
// A context maps names to objects (held without counting) and names to interfaces (counted);
// names are case-sensitive.
#pragma once

#include <unordered_map>

#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct IContexteSerialisation : virtual IInterface {
  static constexpr TGUID IID = GUID("{665A926C-FCCC-4A68-93AB-744271BB08A1}");
  // The object known under that name; nil when none.
  virtual TRef<IInterface> GetObjet(const String& ANom) = 0;
  // Nil removes the name.
  virtual void SetObjet(const String& ANom, IInterface* AObjet) = 0;
  // The interface known under that name (nil when none); true when there is one.
  virtual bool GetInterface(const String& ANom, TRef<IInterface>& AInterface) = 0;
  // Nil removes the name.
  virtual void SetInterface(const String& ANom, const TRef<IInterface>& AInterface) = 0;
};

// Self-destroying.
class TContexteSerialisation : public TObjetInterfacable, public virtual IContexteSerialisation {
  QV_INTERFACES(TObjetInterfacable, IContexteSerialisation)
 public:
  explicit TContexteSerialisation(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}

  TRef<IInterface> GetObjet(const String& ANom) override;
  void SetObjet(const String& ANom, IInterface* AObjet) override;
  bool GetInterface(const String& ANom, TRef<IInterface>& AInterface) override;
  void SetInterface(const String& ANom, const TRef<IInterface>& AInterface) override;

 private:
  std::unordered_map<String, IInterface*> FObjets;
  std::unordered_map<String, TRef<IInterface>> FInterfaces;
};

}  // namespace qv
