// The order that carries an exception back to the sender of an order whose reading or
// processing failed. Processing it, where it arrives, raises the exception it carries.
//
// Byte form: the order's own part (request: the synchronous flag; response: parameter 0), then
// the exception as an object (its meta-information name and its content), which must be an
// EExceptionSerialisable.
#pragma once

#include <memory>

#include "core/ordres/CommandeReseau.h"
#include "core/serial/ExceptionSerialisable.h"

namespace qv {

#define QV_PROPRIETES_TOrdreDeclencherException(P)

class TOrdreDeclencherException : public TCommandeReseau {
  QV_SERIALIZABLE(TOrdreDeclencherException, TCommandeReseau)
 public:
  // Carries a copy of AException: with its class and fields when it is serialisable, else as
  // an EExceptionSerialisable with its message.
  TOrdreDeclencherException(const std::exception& AException, const TRef<IInterlocuteur>& AInterlocuteur);

  // Nil until one is carried.
  EExceptionSerialisable* GetException() const { return FException.get(); }

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  // Raises the exception carried (an empty EExceptionSerialisable when none is).
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  void EcrireException(IFormatter* AFormatter);
  void LireException(IFormatter* AFormatter);

  std::unique_ptr<EExceptionSerialisable> FException;
};

}  // namespace qv
