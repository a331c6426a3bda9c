#include "school/stored/people/ServicesBaseClientServeur.h"

#include "core/objets/DictionnaireExtensions.h"

namespace qv {

TRef<IServicesBaseClientServeur> GetServicesBaseClientServeur() {
  return Supports<IServicesBaseClientServeur>(
      TSingletonDictionnaireExtensions::GetExtension(IServicesBaseClientServeur::IID));
}

}  // namespace qv
