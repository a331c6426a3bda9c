/*
 * Gives the exception classes their out-of-line parts: one macro line per class generates a
 * re-raise and a clone that keep the dynamic type, and the root class adds its UTF-8 text and its
 * class descriptor.
 */
#include "core/base/Exception.h"

#include "core/base/Classe.h"
#include "core/base/Unicode.h"

namespace qv {

QV_DEFINIR_EXCEPTION(Exception)
QV_DEFINIR_EXCEPTION(ERangeError)
QV_DEFINIR_EXCEPTION(EConvertError)
QV_DEFINIR_EXCEPTION(EIntfCastError)
QV_DEFINIR_EXCEPTION(EInvalidCast)
QV_DEFINIR_EXCEPTION(EStreamError)
QV_DEFINIR_EXCEPTION(EReadError)
QV_DEFINIR_EXCEPTION(EWriteError)
QV_DEFINIR_EXCEPTION(EFOpenError)
QV_DEFINIR_EXCEPTION(EFCreateError)
QV_DEFINIR_EXCEPTION(EListError)
QV_DEFINIR_EXCEPTION(EDuplicateKey)
QV_DEFINIR_EXCEPTION(EAbstractError)
QV_DEFINIR_EXCEPTION(EAbort)
QV_DEFINIR_EXCEPTION(EIntError)
QV_DEFINIR_EXCEPTION(EDivByZero)
QV_DEFINIR_EXCEPTION(EIntOverflow)
QV_DEFINIR_EXCEPTION(EMathError)
QV_DEFINIR_EXCEPTION(EInvalidOp)
QV_DEFINIR_EXCEPTION(EZeroDivide)
QV_DEFINIR_EXCEPTION(EOverflow)
QV_DEFINIR_EXCEPTION(EUnderflow)
QV_DEFINIR_EXCEPTION(EInexactResult)

const char* Exception::what() const noexcept {
  try {
    // The conversion is cached, so the pointer returned lives until SetMessage or the end of the
    // exception.
    if (FUtf8.empty()) FUtf8 = StringVersUtf8(FMessage);
    return FUtf8.c_str();
  } catch (...) {
    // The method is noexcept: without this fallback, a failed conversion or allocation would end
    // in std::terminate.
    return "Exception";
  }
}

const TClasse& Exception::Classe() {
  static const TClasse LClasse("Exception", &ClasseTObject(), nullptr, nullptr);
  return LClasse;
}

const TClasse& Exception::ClasseObjet() const { return Classe(); }

[[noreturn]] void LeverErreurEtendue() { throw ERangeError(u"Erreur de vérification d'étendue"); }

}  // namespace qv
