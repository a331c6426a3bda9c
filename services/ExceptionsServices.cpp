#include "services/ExceptionsServices.h"

#include "tables/XiObj.h"

namespace qv {

QV_DEFINIR_CLASSE(EContenuArticleAvecRefInvalide, EExceptionSerialisable)
QV_DEFINIR_CLASSE(EReferenceInvalide, EExceptionSerialisable)
QV_DEFINIR_CLASSE(EArgumentInvalide, EExceptionSerialisable)
QV_DEFINIR_CLASSE(EEtapeRefusee, EExceptionSerialisable)
QV_DEFINIR_CLASSE(EOperationNonApplicable, EExceptionSerialisable)
QV_DEFINIR_EXCEPTION(EContenuArticleAvecRefInvalide)
QV_DEFINIR_EXCEPTION(EReferenceInvalide)
QV_DEFINIR_EXCEPTION(EArgumentInvalide)
QV_DEFINIR_EXCEPTION(EEtapeRefusee)
QV_DEFINIR_EXCEPTION(EOperationNonApplicable)

namespace {
const TClasse* ClasseDeTable(const TXi_* ATableXi) { return ATableXi ? &ATableXi->ClasseObjet() : nullptr; }
String NomClasseDeTable(const TXi_* ATableXi) { return ATableXi ? ATableXi->ClasseObjet().NomClasse() : String(); }
}  // namespace

EContenuArticleAvecRefInvalide::EContenuArticleAvecRefInvalide(const TXi_* ATableXi)
    : EExceptionSerialisable(Texte(SContenuArticleAvecRefInvalide, {NomClasseDeTable(ATableXi)})),
      FClasseXi(ClasseDeTable(ATableXi)) {}

void EContenuArticleAvecRefInvalide::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireClasse(FClasseXi);
}

void EContenuArticleAvecRefInvalide::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  AFormatter->LireClasse(FClasseXi);
}

EReferenceInvalide::EReferenceInvalide(const TXi_* ATableXi, Cardinal ANumero, const String& APrefixe)
    : EExceptionSerialisable(Texte(SReferenceInvalide, {NomClasseDeTable(ATableXi), ANumero, APrefixe})),
      FClasseXi(ClasseDeTable(ATableXi)),
      FNumero(ANumero) {}

void EReferenceInvalide::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireClasse(FClasseXi);
  AFormatter->EcrireCardinal(FNumero);
}

void EReferenceInvalide::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  AFormatter->LireClasse(FClasseXi);
  AFormatter->LireCardinal(FNumero);
}

}  // namespace qv
