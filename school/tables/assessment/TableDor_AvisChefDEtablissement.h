// The head teacher's opinions. The record, TXiAvisChefDEtablissement_Base and its indexes come
// from TableDor_AvisChefDEtablissement.schema; here: the opinions marked built-in, which can be
// neither changed nor deleted until the table is emptied.
#pragma once

#include <set>

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.schema.h"

namespace qv {

class TXiAvisChefDEtablissement : public TXiAvisChefDEtablissement_Base {
  QV_CLASSE(TXiAvisChefDEtablissement)
 public:
  using TXiAvisChefDEtablissement_Base::TXiAvisChefDEtablissement_Base;

  // False for a marked opinion, True for any other number.
  bool EstModifiable(Cardinal ANumero) override { return FInitiaux.count(ANumero) == 0; }
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }
  // Empties the table and forgets the marks.
  void Vider() override;

  // Marks an existing opinion built-in; a missing one is left unmarked.
  void MarquerArticleInitial(Cardinal ANumero);
  // The built-in opinion of that origin; 0 when none, and for the school's origin.
  Cardinal ChercherParOrigine(TypeOrigineCreationAvisChefDEtablissement AOrigine) const;

 private:
  std::set<Cardinal> FInitiaux;
};

}  // namespace qv
