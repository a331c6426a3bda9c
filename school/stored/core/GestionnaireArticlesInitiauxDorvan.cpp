/*
 * Binds a built-in-article manager to its school base at construction, so that the subclasses'
 * helpers use the pointer without testing it.
 */
#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"

#include "core/serial/CustomParametre.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableDor_Entete.h"

namespace qv {

TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan(TBaseXi* ABase)
    : FBaseXiDor(dynamic_cast<TBaseXiDor*>(ABase)) {
  // A nil ABase ends here too, since dynamic_cast answers nil for it.
  if (!FBaseXiDor) LeverTranstypageIncorrect();
}

TBaseXi* TGestionnaireArticlesInitiauxDorvan::BaseXi() const { return FBaseXiDor; }

Cardinal TGestionnaireArticlesInitiauxDorvan::NumeroEntetePrincipal() const {
  const TXiEntete* Entetes = FBaseXiDor->Table<TXiEntete>();
  return Entetes ? Entetes->NumeroEntetePrincipal() : 0;
}

}  // namespace qv
