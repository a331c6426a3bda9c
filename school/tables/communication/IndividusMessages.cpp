/*
 * Declares a message's two references, each pairing a number with the field that holds its kind,
 * so the table referred to depends on the record.
 */
#include "school/tables/communication/IndividusMessages.h"

#include "core/objets/InfoType.h"
#include "tables/XiCS.h"

namespace qv {

void DeclarerIndividusMessage(TXiClientServeur_& ATable) {
  ATable.DeclarerReferencementParGenre(InfoType<TypeGenreIndividuMessage>(), false, u"NumeroDestinataire",
                                       u"_GenreDestinataire", true);
  ATable.DeclarerReferencementParGenre(InfoType<TypeGenreIndividuMessage>(), false, u"NumeroCible", u"_GenreCible",
                                       true);
}

}  // namespace qv
