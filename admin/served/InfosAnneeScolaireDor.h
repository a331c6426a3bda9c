// The school year's days of the product's school base.
#pragma once

#include "app/I_InfosAnneeScolaire.h"

namespace qv {

class TInfosAnneeScolaireDor : public TObjetInterfacable, public virtual IInfosAnneeScolaire {
  QV_INTERFACES(TObjetInterfacable, IInfosAnneeScolaire)
 public:
  explicit TInfosAnneeScolaireDor(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  // Raises EInvalidCast for a base that is not a school base of this product.
  void GetDatesAnneeScolaire(TBaseXi* ABase, TDateTime& APremierJour, TDateTime& ADernierJour) override;
};

}  // namespace qv
