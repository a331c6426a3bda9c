#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"

#include "core/serial/CustomParametre.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan(TBaseXi* ABase)
    : FBaseXiDor(dynamic_cast<TBaseXiDor*>(ABase)) {
  if (!FBaseXiDor) LeverTranstypageIncorrect();
}

TBaseXi* TGestionnaireArticlesInitiauxDorvan::BaseXi() const { return FBaseXiDor; }

}  // namespace qv
