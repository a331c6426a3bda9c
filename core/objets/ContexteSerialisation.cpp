/*
 * Keeps two separate name tables, one of objects and one of interfaces, where storing nil removes
 * the name.
 */
#include "core/objets/ContexteSerialisation.h"

namespace qv {

TRef<IInterface> TContexteSerialisation::GetObjet(const String& ANom) {
  const auto It = FObjets.find(ANom);
  return It == FObjets.end() ? TRef<IInterface>() : TRef<IInterface>(It->second);
}

// FObjets holds a bare pointer from which GetObjet makes a counted reference, so a name must be
// removed before its object is destroyed.
void TContexteSerialisation::SetObjet(const String& ANom, IInterface* AObjet) {
  if (AObjet)
    FObjets[ANom] = AObjet;
  else
    FObjets.erase(ANom);
}

bool TContexteSerialisation::GetInterface(const String& ANom, TRef<IInterface>& AInterface) {
  const auto It = FInterfaces.find(ANom);
  AInterface = It == FInterfaces.end() ? TRef<IInterface>() : It->second;
  return static_cast<bool>(AInterface);
}

void TContexteSerialisation::SetInterface(const String& ANom, const TRef<IInterface>& AInterface) {
  if (AInterface)
    FInterfaces[ANom] = AInterface;
  else
    FInterfaces.erase(ANom);
}

}  // namespace qv
