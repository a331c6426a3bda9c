/*
 * Makes the container that holds a wide string value; the handling of the text itself is
 * inherited.
 */
#include "core/serial/SerialisateurParametreWideString.h"

namespace qv {

QV_DEFINIR_CLASSE(TSerialisateurParametreWideString, TSerialisateurParametre)

TConteneurParametre* TSerialisateurParametreWideString::CreerConteneur(TGestionnaireConteneurs&, const String& ANom) {
  return new TConteneurParametreWideString(ANom, this);
}

}  // namespace qv
