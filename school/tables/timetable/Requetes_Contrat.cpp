/*
 * Compares a group's contract kind with the one its classes' divisions lead to. The check goes by
 * number from the group to its classes, their divisions and the contracts, using tables that the
 * specialisation at the end hands over. It reads the tables and writes only to the caller's
 * AContrat.
 */
#include "school/tables/timetable/Requetes_Contrat.h"

#include "core/base/EnsembleCardinal.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"

namespace qv {

bool TRequetesContrat::EstContratDeGroupeCoherent(Cardinal ANumeroGroupe, Cardinal& AContrat) const {
  TypeGroupe LGroupe;
  if (!FGroupes->LireArticle(ANumeroGroupe, LGroupe)) return false;
  // D is both the built-in kind and the mark that K has no kind yet.
  const Cardinal D = FContrats->NumeroContratParDefaut();
  Cardinal K = D;
  bool LResultat = true;
  bool LInterrompu = false;
  TypeEnsembleCardinal LClasses;
  FComposantes->ClassesDeGroupe(ANumeroGroupe, LClasses);
  TypeClasse LClasse;
  TypeDivisionGEP LDivision;
  for (Cardinal C : LClasses.GetTableau()) {
    // A class that cannot be read has no say, nor has an unreadable division below.
    if (!FClasses->LireArticle(C, LClasse)) continue;
    if (LClasse.NumeroDivisionGEP == 0) {
      K = D;
      LResultat = false;
      LInterrompu = true;
      break;
    }
    if (!FDivisionsGEP->LireArticle(LClasse.NumeroDivisionGEP, LDivision)) continue;
    if (K != D && K != LDivision.NumeroContrat) {
      K = D;
      LResultat = false;
      LInterrompu = true;
      break;
    }
    if (K == D) K = LDivision.NumeroContrat;
  }
  // The kind is given whether or not the classes agree (the built-in one when they do not).
  AContrat = K;
  // With D = 1, K = 5 and a group of kind 5 give true; without any class K stays 1 and the result
  // is false.
  if (!LInterrompu) {
    LResultat = D != LGroupe.NumeroContrat;
    if (LResultat) LResultat = K == LGroupe.NumeroContrat;
  }
  // Past this line K and the group's kind are both other than D and differ from each other; an
  // interrupted walk ends here, as its K is D.
  if (LResultat || K == D || D == LGroupe.NumeroContrat) return LResultat;
  // A group of mixed contracts may keep the kind of code "3".
  const Cardinal LTrois = FContrats->ChercherParCode(u"3");
  return LTrois != 0 && LTrois == K;
}

template <>
TRequetesContrat* TBaseXiDor::CreerRequetesReellesVlt<TRequetesContrat>() {
  return EnregistrerRequetes(std::make_unique<TRequetesContrat>(Table<TXiClasse>(), Table<TXiContrat>(),
                                                                Table<TXiDivisionGEP>(), Table<TXiGroupe>(),
                                                                Table<TXiRelationGroupeComposante>()));
}

}  // namespace qv
