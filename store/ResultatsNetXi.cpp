/*
 * Builds the messages of refused table operations, carries the key text across serialisation and
 * recognises a refused creation from an exception. The key text drives both the message's ending
 * and EstAnnulation, so it must survive the trip. The table pointer does not travel, and the
 * message copes without it.
 */
#include "store/ResultatsNetXi.h"

#include "core/serial/Serialisation.h"
#include "store/NetXi.h"
#include "tables/XiCS.h"

namespace qv {

QV_DEFINIR_CLASSE(TResultatBaseOperationTable, TResultatBase)
QV_DEFINIR_CLASSE(TResultatBaseInfosIndex, TResultatBaseOperationTable)
QV_DEFINIR_CLASSE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
QV_DEFINIR_CLASSE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
QV_DEFINIR_CLASSE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
QV_DEFINIR_CLASSE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
QV_DEFINIR_CLASSE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)

void TResultatBaseInfosIndex::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultatBaseOperationTable::Serialiser(AFormatter, AFormat);
  // Written after the parent's content; Deserialiser must read in this same order.
  AFormatter->EcrireChaine(FTexteCle);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultatBaseOperationTable::Deserialiser(AFormatter, AFormat);
  FTexteCle.clear();
  AFormatter->LireChaine(FTexteCle);
}

String TResultatBaseInfosIndex::MessageAvecCle(const String& AMessage) {
  // The same test as EstAnnulation: a message without a key belongs to an error, one with a key to
  // a cancellation.
  if (FTexteCle.empty()) return AMessage;
  const String Table = GetNetXi() ? GetNetXi()->GetNom() : String(u"?\?\?");
  // With key "A12" and a table named "Client", "Modification impossible" becomes "Modification
  // impossible: A12 (Client)".
  return AMessage + Texte(SResultatBaseInfosIndex, {FTexteCle, Table});
}

String TResultatBaseCreationImpossible::GetMessage() { return MessageAvecCle(Texte(SResultatBaseCreationImpossible)); }

String TResultatBaseModificationImpossible::GetMessage() { return MessageAvecCle(Texte(SResultatBaseModificationImpossible)); }

String TResultatBaseSuppressionImpossible::GetMessage() { return Texte(SResultatBaseSuppressionImpossible); }

String TResultatBaseArticleInexistant::GetMessage() { return Texte(SResultatBaseArticleInexistant); }

String TResultatBaseArticleParDefaut::GetMessage() { return Texte(SResultatBaseArticleParDefaut); }

bool EstCreationRefusee(const std::exception& AException) {
  if (dynamic_cast<const EExceptionCreationImpossible*>(&AException)) return true;
  const auto* Porteur = dynamic_cast<const EResultat*>(&AException);
  if (!Porteur) return false;
  const TRef<IResultat> Resultat = const_cast<EResultat*>(Porteur)->GetResultat();
  // A null result gives false, and so does a refused modification, whose class is a sibling under
  // TResultatBaseInfosIndex.
  return Resultat && dynamic_cast<TResultatBaseCreationImpossible*>(Resultat.get());
}

}  // namespace qv
