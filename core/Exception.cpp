#include "core/Exception.h"

#include "core/Classe.h"
#include "core/Unicode.h"

namespace qv {

const char* Exception::what() const noexcept {
  try {
    if (FUtf8.empty()) FUtf8 = StringVersUtf8(FMessage);
    return FUtf8.c_str();
  } catch (...) {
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
