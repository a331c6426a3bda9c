// The root of every exception of the server: a UTF-16 message, thrown by value, caught by
// reference. A class that travels between client and server derives from
// EExceptionSerialisable instead (see ExceptionSerialisable.h).
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "core/base/Types.h"

namespace qv {

class TClasse;

class Exception : public std::exception {
 public:
  explicit Exception(String AMessage = {}) : FMessage(std::move(AMessage)) {}
  ~Exception() override = default;

  const String& Message() const noexcept { return FMessage; }
  void SetMessage(String AMessage) { FMessage = std::move(AMessage); FUtf8.clear(); }
  const char* what() const noexcept override;

  // Raises a copy of this exception with its dynamic type (for exceptions held by pointer).
  [[noreturn]] virtual void Lancer() const;
  virtual std::unique_ptr<Exception> Cloner() const;

  static const TClasse& Classe();
  virtual const TClasse& ClasseObjet() const;

 private:
  String FMessage;
  mutable std::string FUtf8;
};

// Declares the members every exception class repeats: its constructors, its re-raise and clone.
// The re-raise and clone are defined once, in a source file, by QV_DEFINIR_EXCEPTION(ENom): kept
// out of the header, their throw and copy are not compiled again in every file that includes it.
#define QV_EXCEPTION_MEMBRES(ENom, EParent) \
 public:                                    \
  using EParent::EParent;                   \
  [[noreturn]] void Lancer() const override; \
  std::unique_ptr<::qv::Exception> Cloner() const override;

#define QV_DEFINIR_EXCEPTION(ENom)                   \
  void ENom::Lancer() const { throw *this; }         \
  std::unique_ptr<::qv::Exception> ENom::Cloner() const { return std::make_unique<ENom>(*this); }

#define QV_EXCEPTION(ENom, EParent) \
  class ENom : public EParent {     \
    QV_EXCEPTION_MEMBRES(ENom, EParent) \
  };

// Platform exceptions of the run-time library.
QV_EXCEPTION(ERangeError, Exception)      // "Erreur de vérification d'étendue"
QV_EXCEPTION(EConvertError, Exception)
QV_EXCEPTION(EIntfCastError, Exception)   // an interface that an object does not support
QV_EXCEPTION(EInvalidCast, Exception)     // an object that is not of the class expected
QV_EXCEPTION(EStreamError, Exception)
QV_EXCEPTION(EReadError, EStreamError)
QV_EXCEPTION(EWriteError, EStreamError)
QV_EXCEPTION(EFOpenError, EStreamError)
QV_EXCEPTION(EFCreateError, EStreamError)
QV_EXCEPTION(EListError, Exception)
QV_EXCEPTION(EDuplicateKey, EListError)   // a key already present in a dictionary
QV_EXCEPTION(EAbstractError, Exception)
QV_EXCEPTION(EAbort, Exception)          // a silent stop of what is being done
QV_EXCEPTION(EIntError, Exception)        // integer arithmetic faults
QV_EXCEPTION(EDivByZero, EIntError)
QV_EXCEPTION(EIntOverflow, EIntError)
QV_EXCEPTION(EMathError, Exception)       // floating-point faults
QV_EXCEPTION(EInvalidOp, EMathError)
QV_EXCEPTION(EZeroDivide, EMathError)
QV_EXCEPTION(EOverflow, EMathError)
QV_EXCEPTION(EUnderflow, EMathError)
QV_EXCEPTION(EInexactResult, EMathError)

// Raises ERangeError with the run-time range-check text.
[[noreturn]] void LeverErreurEtendue();

}  // namespace qv
