// The stored base's operation that turns a change of a base parameter object into an "MP"
// modification command.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/base/TableauPartage.h"

namespace qv {

struct IGestionNetModifParametreBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{F3CFB414-BA89-4C0E-84D2-4A1BF1FAA7A9}");
  // ANom: the name under which the parameter object is stored; the command is made only when
  // commands are active, production is allowed, and the base is in service or AForce.
  virtual void CreerCommandeModification(const String& ANom, Integer AOperation,
                                         TTableauOuvert<TRef<ICustomParametre>> AParametres, bool AForce) = 0;
};

}  // namespace qv
