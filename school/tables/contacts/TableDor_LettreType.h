// The letter templates: a word-processing model kept as an external file (genre 2), with its
// title, origin, category, follow-up template and delay, kinds of recipient and target, the
// products that use it, its visibility options and its print header. A title is given once per
// kind of recipient. The table keeps the numbers of the built-in templates its manager found or
// created (school/stored/people/NetTableDor_LettreType.h) and forgets them when emptied. The
// record and TXiLettreTypeCP_Base come from TableDor_LettreType.schema.
#pragma once

#include <set>

#include "core/base/Types.h"
#include "school/tables/contacts/TableDor_LettreType.schema.h"
#include "school/tables/contacts/Type_Message.h"

namespace qv {

class TXiLettreTypeCP : public TXiLettreTypeCP_Base {
  QV_CLASSE(TXiLettreTypeCP)
 public:
  using TXiLettreTypeCP_Base::TXiLettreTypeCP_Base;

  void AjouterLettreTypePredefinie(Cardinal ANumero) {
    if (ANumero != 0) FLettresTypesPredefinies.insert(ANumero);
  }
  bool EstLettreTypePredefinie(Cardinal ANumero) const { return FLettresTypesPredefinies.count(ANumero) != 0; }
  const std::set<Cardinal>& LettresTypesPredefinies() const noexcept { return FLettresTypesPredefinies; }
  void Vider() override {
    TXiLettreTypeCP_Base::Vider();
    FLettresTypesPredefinies.clear();
  }

 private:
  std::set<Cardinal> FLettresTypesPredefinies;
};

// The school base's table.
class TXiLettreType : public TXiLettreTypeCP {
  QV_CLASSE(TXiLettreType)
 public:
  using TXiLettreTypeCP::TXiLettreTypeCP;
};

}  // namespace qv
