// The SMS sent through the gateway: its identifier there (unique, the empty one included), the
// sending date, the target and the recipient (each a number in the table of its kind of person, a
// TypeGenreIndividuMessage kept in _GenreCible, _GenreDestinataire, with their names as they were
// at the sending, the recipient's phone), the template, the text, the status, error and cost the
// gateway reported, the sending product and whether the SMS belongs to the current extraction.
// Every reference may be 0. The record, TXiSMSEnvoyeCP_Base and its indexes come from
// TableDor_SMSEnvoye.schema; the lookups by person and the persons' references from
// IndividusMessages.h.
#pragma once

#include "core/base/Types.h"
#include "school/tables/communication/IndividusMessages.h"
#include "school/tables/life/TableDor_SMSEnvoye.schema.h"
#include "school/tables/communication/Type_Message.h"

namespace qv {

class TXiSMSEnvoyeCP : public TXiMessagesEnvoyesCP<TXiSMSEnvoyeCP_Base, TypeSMSEnvoyeCP> {
  QV_CLASSE(TXiSMSEnvoyeCP)
 public:
  using TXiMessagesEnvoyesCP::TXiMessagesEnvoyesCP;
};

// The school base's table.
class TXiSMSEnvoye : public TXiIndividusMessage<TXiSMSEnvoyeCP, TypeSMSEnvoyeCP> {
  QV_CLASSE(TXiSMSEnvoye)
 public:
  using TXiIndividusMessage::TXiIndividusMessage;
};

}  // namespace qv
