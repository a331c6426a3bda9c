// The administration of the served base's file (IAdministrationGestionBase): opening a base file
// in the current slot for the server, saving it, and the identity card of a base file.
//
// - OuvrirBase gives the TCP server the ident of the users base's current server profile, then
//   opens the file through the base-file manager (closing the loaded base first, saved by the
//   server's manager); without a user interface the headless one is used (errors journalled).
// - GetCarteIdentiteBase: the card of the loaded base 0 when the name is its file (case
//   ignored), built from its tables; else, for a ".hvlt" file, the card stored in its property
//   block, read by loading the file read-only into a free slot that is freed again; empty for a
//   missing or unreadable file and for any other file.
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "store/I_IHMGestionFichier.h"

namespace qv {

struct IAdministrationGestionBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{CDCC6F02-60D8-409A-A2CA-265891867EEE}");
  virtual bool OuvrirBase(const String& ANomFichier, const TRef<IIHMGestionFichier>& AIHMGestionFichier) = 0;
  virtual bool EnregistrerBase() = 0;
  virtual void GetCarteIdentiteBase(const String& ANomFichier, String& AXml) = 0;
};

class TAdminServeurGestionBase : public TObjetInterfacable, public virtual IAdministrationGestionBase {
  QV_CLASSE(TAdminServeurGestionBase)
  QV_INTERFACES(TObjetInterfacable, IAdministrationGestionBase)
 public:
  TAdminServeurGestionBase() : TObjetInterfacable(true) {}
  bool OuvrirBase(const String& ANomFichier, const TRef<IIHMGestionFichier>& AIHMGestionFichier) override;
  bool EnregistrerBase() override;
  void GetCarteIdentiteBase(const String& ANomFichier, String& AXml) override;
};

}  // namespace qv
