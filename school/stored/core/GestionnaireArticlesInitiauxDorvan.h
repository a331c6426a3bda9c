// The base of the built-in-article managers of the school base's tables: the manager keeps the
// school base it works on. Each table with built-in articles has its subclass, which its
// instantiator registers with the school base for the table's class (the base then owns it).
#pragma once

#include "tables/BaseXi.h"
#include "tables/I_GestionnaireArticlesInitiaux.h"

namespace qv {

class TBaseXiDor;

class TGestionnaireArticlesInitiauxDorvan : public TGestionnaireArticlesInitiaux {
 public:
  // Raises EInvalidCast when ABase is not a school base.
  explicit TGestionnaireArticlesInitiauxDorvan(TBaseXi* ABase);

  TBaseXiDor& BaseXiDor() const { return *FBaseXiDor; }

 private:
  TBaseXiDor* FBaseXiDor;
};

}  // namespace qv
