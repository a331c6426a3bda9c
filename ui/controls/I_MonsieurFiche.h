// The help-sheet service: the help buttons of title bands and dialogs ask it to show the sheet
// of a help identifier, and the title bands ask its title for their hint. The program ships no
// sheet, so the service shows nothing: AfficherAide answers 0 and GetTitreAide the empty title
// for every identifier. It is published at the application's initialisation and removed at its
// end; when it is missing, the help buttons fall back to their own events.
#pragma once

#include "core/base/Interface.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct IMonsieurFiche : virtual IInterface {
  static constexpr TGUID IID = GUID("{DA2A1438-2E27-402D-9781-EA0A61FE00FE}");
  virtual Integer AfficherAide(const String& AIdentifiant) = 0;
  virtual String GetTitreAide(const String& AIdentifiant) = 0;
};

TRef<IMonsieurFiche> GetMonsieurFiche();

class TMonsieurFiche : public TObjetInterfacable, public virtual IMonsieurFiche {
  QV_INTERFACES(TObjetInterfacable, IMonsieurFiche)
 public:
  explicit TMonsieurFiche(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  Integer AfficherAide(const String&) override { return 0; }
  String GetTitreAide(const String&) override { return {}; }
};

}  // namespace qv
