/*
 * Streams the warning's message after the inherited result fields; both methods must keep this
 * order, or the reader would take the message from the wrong place.
 */
#include "imports/bases/dastrel/ResultatImportDastrel.h"

#include "core/serial/Serialisation.h"

namespace qv {

QV_DEFINIR_CLASSE(TVltResultatImportDastrel, TResultat)

void TVltResultatImportDastrel::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(FMessage);
}

void TVltResultatImportDastrel::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(FMessage);
}

}  // namespace qv
