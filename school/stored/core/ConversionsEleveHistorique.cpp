/*
 * Turns two references of older records, an agent and a student, into their present meaning with
 * the converters attached to the table being read.
 */
#include "school/stored/core/ConversionsEleveHistorique.h"

#include "school/tables/people/TableDor_Personnel.h"

namespace qv {

Cardinal PersonnelDAgentVlt(const TNetXiDor& ATable, Cardinal AIdentAgent, TRef<IErreur>& AErreur,
                            const char16_t* AChamp, Cardinal AIdent) {
  const TDictionnaireConvertisseurs* Convertisseurs = ATable.GetConvertisseurs();
  const Cardinal IdentPersonnel =
      Convertisseurs && AIdentAgent != 0 ? Convertisseurs->Translater(CNomConvertisseurAgentPersonnel, AIdentAgent) : 0;
  return ATable.IdentVersNumero<TXiPersonnel>(IdentPersonnel, false, AErreur, AChamp, AIdent);
}

void AbandonnerSiEleveHistoriqueDans(const TNetXiDor& ATable, Cardinal AIdentEleve, Cardinal AIdent,
                                     std::set<Cardinal> TConvertisseurEleveHistorique::*AListe, TRef<IErreur>& AErreur) {
  // The converter comes back only for a history student; AListe, a pointer to member, then selects
  // which of its sets receives AIdent.
  if (TConvertisseurEleveHistorique* Separation =
          AbandonnerSiEleveHistorique(ATable.GetConvertisseurs(), AIdentEleve, AErreur))
    (Separation->*AListe).insert(AIdent);
}

}  // namespace qv
