// The letters, e-mails and printed documents sent to a person: the recipient and the person the
// letter concerns (its target), each a number in the table of its kind of person (a
// TypeGenreIndividuMessage kept in _GenreDestinataire, _GenreCible), with their names as they
// were at the sending, the category, the date, the archived file (an external file of genre 3),
// the template, the print header, the sending product and the media. Every reference may be 0.
// The record, TXiLettreEnvoyeeCP_Base and its indexes come from TableDor_LettreEnvoyee.schema;
// the lookups by person and the persons' references from IndividusMessages.h.
#pragma once

#include "core/base/Types.h"
#include "school/tables/communication/IndividusMessages.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.schema.h"
#include "school/tables/communication/Type_Message.h"

namespace qv {

class TXiLettreEnvoyeeCP : public TXiMessagesEnvoyesCP<TXiLettreEnvoyeeCP_Base, TypeLettreEnvoyeeCP> {
  QV_CLASSE(TXiLettreEnvoyeeCP)
 public:
  using TXiMessagesEnvoyesCP::TXiMessagesEnvoyesCP;
  // The name under which a sent letter's document is kept as an external file: the name given.
  static String NomFichierExterne(const String& ANomFichier) { return ANomFichier; }
};

// The school base's table.
class TXiLettreEnvoyee : public TXiIndividusMessage<TXiLettreEnvoyeeCP, TypeLettreEnvoyeeCP> {
  QV_CLASSE(TXiLettreEnvoyee)
 public:
  using TXiIndividusMessage::TXiIndividusMessage;
};

}  // namespace qv
