// The stored side of a base parameter object, as the object reaches it: announcing and
// recording its changes, and what it needs to know of its base.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/base/TableauPartage.h"

namespace qv {

struct IPersistanceParametresBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{3687E391-72A0-466A-B749-50A70439AAAD}");
  // A change of the parameter object is about to happen (every open transaction level keeps
  // the object's state first).
  virtual void AvantModification() = 0;
  // Records the change as an "MP" command: AParametres[0..AIndiceMax] describe it.
  virtual void EnregistrerModification(Integer AOperation, TTableauOuvert<TRef<ICustomParametre>> AParametres,
                                       Integer AIndiceMax, bool AForce) = 0;
  // True when no command must be recorded for changes made now.
  virtual bool ModificationHorsService() = 0;
  virtual bool EstBaseAuxiliaire() = 0;
  // The base's path as the store knows it; empty without base.
  virtual String GetNomBase() = 0;
  // False without base.
  virtual bool EstChargee() = 0;
};

}  // namespace qv
