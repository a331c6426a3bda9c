/*
 * Copies the first and last day of the school year out of the base's year parameters; a failed
 * cast and missing parameters both end in the same EInvalidCast, outputs untouched.
 */
#include "admin/served/InfosAnneeScolaireDor.h"

#include "core/base/Exception.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {

void TInfosAnneeScolaireDor::GetDatesAnneeScolaire(TBaseXi* ABase, TDateTime& APremierJour, TDateTime& ADernierJour) {
  auto* Base = dynamic_cast<TBaseXiVlt*>(ABase);
  TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  if (!Annee) throw EInvalidCast(u"TBaseXiVlt");
  APremierJour = Annee->GetPremiereDate();
  ADernierJour = Annee->GetDerniereDate();
}

}  // namespace qv
