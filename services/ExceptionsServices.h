// The serialisable exceptions of the services. Each travels back to the caller of a remote
// call with its class name and content (core/serial/ExceptionSerialisable.h) and is raised
// there again with its class.
//
// Serialised forms (complete form, after the class name):
//   EContenuArticleAvecRefInvalide   the message (String), then ClasseXi as a class reference
//                                    (its meta-information name, "NIL" for none)
//   EReferenceInvalide               the message, ClasseXi, then Numero (Cardinal, 4 bytes)
//   the others                       the message
#pragma once

#include "core/base/ResourceString.h"
#include "core/serial/ExceptionSerialisable.h"

namespace qv {

class TXi_;

QV_RESOURCESTRING(SContenuArticleAvecRefInvalide, u"Article %s spécifié avec références invalides")
QV_RESOURCESTRING(SReferenceInvalide, u"Référence %s %u invalide lors de : %s")

class EContenuArticleAvecRefInvalide : public EExceptionSerialisable {
  QV_CLASSE(EContenuArticleAvecRefInvalide)
  QV_EXCEPTION_MEMBRES(EContenuArticleAvecRefInvalide, EExceptionSerialisable)
 public:
  // The message names the table's class, which is kept.
  explicit EContenuArticleAvecRefInvalide(const TXi_* ATableXi);

  const TClasse* ClasseXi() const { return FClasseXi; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  const TClasse* FClasseXi = nullptr;
};

class EReferenceInvalide : public EExceptionSerialisable {
  QV_CLASSE(EReferenceInvalide)
  QV_EXCEPTION_MEMBRES(EReferenceInvalide, EExceptionSerialisable)
 public:
  // "Référence <table class> <number> invalide lors de : <prefix>"; keeps the class and the
  // number.
  EReferenceInvalide(const TXi_* ATableXi, Cardinal ANumero, const String& APrefixe);

  const TClasse* ClasseXi() const { return FClasseXi; }
  Cardinal Numero() const { return FNumero; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  const TClasse* FClasseXi = nullptr;
  Cardinal FNumero = 0;
};

#define QV_EXCEPTION_SERVICE(ENom)                          \
  class ENom : public EExceptionSerialisable {              \
    QV_CLASSE(ENom)                                         \
    QV_EXCEPTION_MEMBRES(ENom, EExceptionSerialisable)      \
  };

QV_EXCEPTION_SERVICE(EArgumentInvalide)
QV_EXCEPTION_SERVICE(EEtapeRefusee)
QV_EXCEPTION_SERVICE(EOperationNonApplicable)

}  // namespace qv
