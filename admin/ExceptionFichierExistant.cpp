/*
 * Stores the exception as its base class's part followed by one date-time; the reading method must
 * take them in the same order as the writing one, or the values would be read from the wrong
 * place.
 */
#include "admin/ExceptionFichierExistant.h"

namespace qv {

QV_DEFINIR_CLASSE(TExceptionFichierExistant, EExceptionSerialisable)
QV_DEFINIR_EXCEPTION(TExceptionFichierExistant)

void TExceptionFichierExistant::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireDateTime(FDateFichier);
}

void TExceptionFichierExistant::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  AFormatter->LireDateTime(FDateFichier);
}

void TExceptionFichierExistant::Declarer() { DeclarerMetaInfoClasse<TExceptionFichierExistant>(); }

}  // namespace qv
