// What the older layouts of this product's records of a student share, whatever their folder:
// the staff member an older agent names and the check of a student gone to the history students.
#pragma once

#include <set>

#include "core/base/Types.h"
#include "core/serial/Erreur.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "store/NetXiDor.h"

namespace qv {

// The staff member of an older agent ident (this product below 12): translated by
// "AgentVltEnPersonnel" (0 without the translator or a pair), then read as an optional staff
// ident, a missing member an error of the record under AChamp.
Cardinal PersonnelDAgentVlt(const TNetXiDor& ATable, Cardinal AIdentAgent, TRef<IErreur>& AErreur,
                            const char16_t* AChamp, Cardinal AIdent);

// An older record of a student ident that resolved to no student: when that student went to the
// history students, AIdent joins the converter's list AListe and AErreur becomes the silent drop
// of the article; otherwise the record is kept, its reference error with it.
void AbandonnerSiEleveHistoriqueDans(const TNetXiDor& ATable, Cardinal AIdentEleve, Cardinal AIdent,
                                     std::set<Cardinal> TConvertisseurEleveHistorique::*AListe, TRef<IErreur>& AErreur);

// This product's older sanctions, dossiers and communications, in every mode but a deletion: the
// fields of the same name copied, the staff member from the older agent below 12, the comment
// checked, then, when the student was not found, the history check that records the dropped
// ident in AListe.
template <class TLayout, class TNet, class TRec>
void ConvertirAncienAvecHistorique(TLayout& T, const TNet& N, TRec& X, TRef<IErreur>& E,
                                   std::set<Cardinal> TConvertisseurEleveHistorique::*AListe) {
  CopierChampsNetEnXi(T, N, X, E);
  if constexpr (requires { N.IdentAgent; })
    X.NumeroPersonnel = PersonnelDAgentVlt(T, N.IdentAgent, E, u"IdentAgent", N.Ident);
  X.Commentaire = TexteCourtControle(N.Commentaire, E);
  if (X.NumeroEleve == 0 && N.IdentEleve != 0) AbandonnerSiEleveHistoriqueDans(T, N.IdentEleve, N.Ident, AListe, E);
}

}  // namespace qv
