// The letters, e-mails and printed documents sent to a person: the recipient and the person the
// letter concerns (its target), each a number in the table of its kind of person (a
// TypeGenreIndividuMessage kept in _GenreDestinataire, _GenreCible), with their names as they
// were at the sending, the category, the date, the archived file (an external file of genre 3),
// the template, the print header, the sending product and the media. The record and
// TXiLettreEnvoyeeCP_Base come from TableDor_LettreEnvoyee.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/contacts/TableDor_LettreEnvoyee.schema.h"
#include "school/tables/contacts/Type_Message.h"

namespace qv {

class TXiLettreEnvoyeeCP : public TXiLettreEnvoyeeCP_Base {
  QV_CLASSE(TXiLettreEnvoyeeCP)
 public:
  using TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base;
};

// The school base's table.
class TXiLettreEnvoyee : public TXiLettreEnvoyeeCP {
  QV_CLASSE(TXiLettreEnvoyee)
 public:
  using TXiLettreEnvoyeeCP::TXiLettreEnvoyeeCP;
};

}  // namespace qv
