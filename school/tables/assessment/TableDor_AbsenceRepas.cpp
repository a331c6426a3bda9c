/*
 * Adds to the schema's table the references to letter and SMS templates and two lookups by
 * student. The second lookup filters the result of the first, so both return numbers in the same
 * order.
 */
#include "school/tables/assessment/TableDor_AbsenceRepas.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiAbsenceRepas, TXiAbsenceRepas_Base)

TXiAbsenceRepas::TXiAbsenceRepas(TXiEleve* AEleves, TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes)
    : TXiAbsenceRepas_Base(AEleves), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {}

void TXiAbsenceRepas::DeclarerReferences() {
  // The base declares its own references first; this override must keep that call or they would be
  // lost.
  TXiAbsenceRepas_Base::DeclarerReferences();
  DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

TCardinalDynArray TXiAbsenceRepas::GetListeAbsencesRepasDEleve(Cardinal AEleve) const {
  return ListeNumerosDeChamp(FIndexEleveDate, &TypeAbsenceRepas::NumeroEleve, AEleve);
}

TCardinalDynArray TXiAbsenceRepas::GetListeAbsencesRepasPrevuesDeGenreDepuis(Cardinal AEleve,
                                                                            TypeGenreRepasEleve AGenreRepas,
                                                                            TDateTime ADate) const {
  TCardinalDynArray Resultat;
  // Walks all the student's articles and keeps those on or after ADate, that day included, whose
  // set for this meal holds EAR_Prevue.
  for (const Cardinal N : GetListeAbsencesRepasDEleve(AEleve)) {
    const TypeAbsenceRepas A = Lire(N);
    if (A.DateRepas >= ADate && A.GenreAbsenceRepas[AGenreRepas].Contient(EAR_Prevue)) Resultat.push_back(N);
  }
  return Resultat;
}

QV_FABRIQUE_TABLE_VLT(TXiAbsenceRepas)

}  // namespace qv
