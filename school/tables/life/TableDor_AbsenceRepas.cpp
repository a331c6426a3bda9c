/*
 * Selects a student's meal absences through the index on student then date, and tests the states
 * recorded for each meal. Both planned lists share the walk in AbsencesDepuis and differ only in
 * the filter they pass. The tests on one article answer false when it cannot be read.
 */
#include "school/tables/life/TableDor_AbsenceRepas.h"

#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

TXiAbsenceRepas::TXiAbsenceRepas(TXiEleve* AEleves, TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes)
    : TXiAbsenceRepas_Base(AEleves), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {}

void TXiAbsenceRepas::DeclarerReferences() {
  TXiAbsenceRepas_Base::DeclarerReferences();
  DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

TCardinalDynArray TXiAbsenceRepas::GetListeAbsencesRepasDEleve(Cardinal AEleve) const {
  return ListeNumerosDeChamp(FIndexEleveDate, &TypeAbsenceRepas::NumeroEleve, AEleve);
}

template <class TGarder>
TCardinalDynArray TXiAbsenceRepas::AbsencesDepuis(Cardinal AEleve, TDateTime ADate, TGarder AGarder) const {
  TypeAbsenceRepas LCle{};
  LCle.NumeroEleve = AEleve;
  LCle.DateRepas = ADate;
  TypeParcoursXi LParcours;
  // The walk starts at the first entry at or after the pair (student, date). For student 7 from
  // the 10th, an entry of the 8th is passed over and one of the 12th is read; the first entry of
  // another student ends the loop, as the index groups entries by student.
  InitialiserParcoursSurCle(FIndexEleveDate, LCle, 2, LParcours);
  TCardinalDynArray Resultat;
  TypeAbsenceRepas A;
  while (SuivantEtLire(LParcours, A) && A.NumeroEleve == AEleve)
    if (AGarder(A)) Resultat.push_back(LParcours.FNumero);
  return Resultat;
}

TCardinalDynArray TXiAbsenceRepas::GetListeAbsencesRepasPrevuesDepuis(Cardinal AEleve, TDateTime ADate) const {
  return AbsencesDepuis(AEleve, ADate, [](const TypeAbsenceRepas& A) {
    // One test with "or" keeps an article once even when both meals are planned.
    return AEtat(A, RepasMidi, EAR_Prevue) || AEtat(A, RepasSoir, EAR_Prevue);
  });
}

TCardinalDynArray TXiAbsenceRepas::GetListeAbsencesRepasPrevuesDeGenreDepuis(Cardinal AEleve,
                                                                            TypeGenreRepasEleve AGenreRepas,
                                                                            TDateTime ADate) const {
  // Spares the index walk; AEtat would refuse each article for such a meal value anyway.
  if (!EstGenreRepas(AGenreRepas)) return {};
  return AbsencesDepuis(AEleve, ADate, [AGenreRepas](const TypeAbsenceRepas& A) { return AEtat(A, AGenreRepas, EAR_Prevue); });
}

bool TXiAbsenceRepas::EstAbsenceRepasPrevue(Cardinal AEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate) const {
  // The number found is not tested here, because EstPrevue already answers false when no article
  // can be read.
  return EstPrevue(GetNumeroAbsenceRepas(AEleve, ADate), AGenreRepas);
}

bool TXiAbsenceRepas::EstAbsenceRepasValidee(Cardinal ANumero) const {
  TypeAbsenceRepas A;
  return LireArticle(ANumero, A) && (AEtat(A, RepasMidi, EAR_Validee) || AEtat(A, RepasSoir, EAR_Validee));
}

bool TXiAbsenceRepas::EstPrevue(Cardinal ANumero, TypeGenreRepasEleve AGenreRepas) const {
  TypeAbsenceRepas A;
  return LireArticle(ANumero, A) && AEtat(A, AGenreRepas, EAR_Prevue);
}

}  // namespace qv
