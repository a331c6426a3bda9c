// The e-mail templates: a title, a subject and a text, with their origin (only the users'),
// category, the products that use them and their visibility options. A title is given once per
// category. The record and TXiMailTypeCP_Base come from TableDor_MailType.schema; the tables add
// nothing.
#pragma once

#include "school/tables/communication/TableDor_MailType.schema.h"
#include "school/tables/communication/Type_Message.h"

namespace qv {

class TXiMailTypeCP : public TXiMailTypeCP_Base {
  QV_CLASSE(TXiMailTypeCP)
 public:
  using TXiMailTypeCP_Base::TXiMailTypeCP_Base;
};

// The school base's table.
class TXiMailType : public TXiMailTypeCP {
  QV_CLASSE(TXiMailType)
 public:
  using TXiMailTypeCP::TXiMailTypeCP;
};

}  // namespace qv
