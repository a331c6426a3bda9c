// A file that an operation would create exists already: the exception carries the existing
// file's date, and travels to a client after its message as one date-time value.
#pragma once

#include "core/serial/ExceptionSerialisable.h"

namespace qv {

class TExceptionFichierExistant : public EExceptionSerialisable {
  QV_CLASSE(TExceptionFichierExistant)
  QV_EXCEPTION_MEMBRES(TExceptionFichierExistant, EExceptionSerialisable)
 public:
  TExceptionFichierExistant(const String& AMessage, TDateTime ADateFichier)
      : EExceptionSerialisable(AMessage), FDateFichier(ADateFichier) {}

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // Its meta-information, so that a reader makes it again by name.
  static void Declarer();

  TDateTime FDateFichier = 0;
};

}  // namespace qv
