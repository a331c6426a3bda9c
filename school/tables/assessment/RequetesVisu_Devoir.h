// The tests' display texts: a test's ident, service and creation date.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TRequetesVisuService;
class TXiDevoir;
struct TypeDevoir;

class TRequetesVisuDevoir : public TRequetesVisu {
 public:
  // None is owned.
  TRequetesVisuDevoir(TXiDevoir* ADevoirs, TRequetesVisuService* AServices) : FDevoirs(ADevoirs), FServices(AServices) {}

  // "Ident = <ident> > Service = <the service's text> > Créé le = <creation date>"; for a missing
  // test, "Le devoir numéro <number> n'existe plus".
  String StrDevoir(Cardinal ANumero) const;
  // The creation date written "dd/mm/yy à hh:nn"; empty when its day is not above 0 or it is
  // no date.
  static String StrDateCreationDevoir(const TypeDevoir& ADevoir);

 private:
  TXiDevoir* FDevoirs;
  TRequetesVisuService* FServices;
};

}  // namespace qv
