/*
 * Carries an exception as a network command. The constructor turns what it is given into an owned
 * EExceptionSerialisable, which is written after the base command's data in requests and responses
 * alike, and Traiter raises it. Reading must keep that same order, base first.
 */
#include "core/ordres/OrdreDeclencherException.h"

#include "core/base/Unicode.h"

namespace qv {

QV_DEFINIR_CLASSE(TOrdreDeclencherException, TCommandeReseau)

TOrdreDeclencherException::TOrdreDeclencherException(const std::exception& AException,
                                                     const TRef<IInterlocuteur>& AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {
  // Tested before Exception, its base, which would match too and keep only the message. The clone
  // keeps the dynamic type; a std::runtime_error("x") ends up as a plain EExceptionSerialisable
  // with message "x".
  if (const auto* Serialisable = dynamic_cast<const EExceptionSerialisable*>(&AException)) {
    std::unique_ptr<Exception> Copie = Serialisable->Cloner();
    FException.reset(static_cast<EExceptionSerialisable*>(Copie.release()));
  } else if (const auto* Qv = dynamic_cast<const Exception*>(&AException)) {
    FException = std::make_unique<EExceptionSerialisable>(Qv->Message());
  } else {
    FException = std::make_unique<EExceptionSerialisable>(Utf8VersString(AException.what()));
  }
}

void TOrdreDeclencherException::EcrireException(IFormatter* AFormatter) {
  AFormatter->EcrireObjet(FException.get(), nullptr);
}

void TOrdreDeclencherException::LireException(IFormatter* AFormatter) {
  TObjetPossede Objet = AFormatter->LireObjet(nullptr);
  auto* Lue = dynamic_cast<EExceptionSerialisable*>(Objet.get());
  // Checked while Objet still owns what was read, so a null or an object of another class is
  // refused without leaking and FException keeps its previous value.
  if (!Lue) LeverTranstypageIncorrect();
  Objet.release();
  FException.reset(Lue);
}

void TOrdreDeclencherException::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  EcrireException(AFormatter);
}

void TOrdreDeclencherException::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  LireException(AFormatter);
}

void TOrdreDeclencherException::SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserReponse(AFormatter, AFormat);
  EcrireException(AFormatter);
}

void TOrdreDeclencherException::DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserReponse(AFormatter, AFormat);
  LireException(AFormatter);
}

void TOrdreDeclencherException::Traiter(TRef<IResultat>& /*AResultat*/) {
  // With no exception held, the order still raises one, with an empty message.
  if (!FException) throw EExceptionSerialisable(String());
  // Raised as a copy with its dynamic type: the order, and what it carries, may be freed
  // while the exception travels.
  FException->Lancer();
}

}  // namespace qv
