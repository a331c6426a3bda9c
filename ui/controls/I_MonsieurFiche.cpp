/*
 * Looks up the help-sheet service in the extension dictionary, anew on each call.
 */
#include "ui/controls/I_MonsieurFiche.h"

#include "core/objets/DictionnaireExtensions.h"

namespace qv {

TRef<IMonsieurFiche> GetMonsieurFiche() {
  return Supports<IMonsieurFiche>(TSingletonDictionnaireExtensions::GetExtension(IMonsieurFiche::IID));
}

}  // namespace qv
