#include "school/services/life/ServiceAbsenceFormatGEP.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "tables/BaseXi.h"

namespace qv {

namespace {

// A new line of AGenre for an existing student (0 refused), its reason checked in TMotif (0
// accepted), from the table's initial record; AChanger sets what its kind carries.
template <class TMotif, class TChanger>
Cardinal CreerLigne(TBaseXi* ABase, TXiAbsenceFormatGEP* ATable, Cardinal ANumeroEleve, Cardinal ANumeroMotif,
                    TDateTime ADebut, TDateTime AFin, TypeGenreAbsence AGenre, TChanger&& AChanger) {
  VerifierReference<TXiEleve>(ABase, ANumeroEleve, false);
  VerifierReference<TMotif>(ABase, ANumeroMotif);
  return CreerArticleVide(ATable, [&](TypeAbsenceFormatGEP& A) {
    A.Genre = AGenre;
    A.NumeroEleve = ANumeroEleve;
    A.NumeroMotif = ANumeroMotif;
    A.DateHeureDebut = ADebut;
    A.DateHeureFin = AFin;
    AChanger(A);
  });
}

// The line's reason, checked in TMotif (0 accepted); the line takes that reason's kind.
template <class TMotif>
void ModifierMotifLigne(TBaseXi* ABase, TXiAbsenceFormatGEP* ATable, Cardinal ANumero, Cardinal ANumeroMotif,
                        TypeGenreAbsence AGenre) {
  VerifierReference<TMotif>(ABase, ANumeroMotif);
  ModifierArticleExistant(ATable, ANumero, [&](TypeAbsenceFormatGEP& A) {
    A.NumeroMotif = ANumeroMotif;
    A.Genre = AGenre;
  });
}

}  // namespace

void TServiceAbsenceFormatGEP::CreerAbsence(Cardinal ANumeroEleve, Cardinal ANumeroMotif, TDateTime ADateHeureDebut,
                                            TDateTime ADateHeureFin, Single ADjAjustees, Cardinal& ANumeroCree) {
  ANumeroCree = CreerLigne<TXiMotifAbsenceEleve>(BaseXi(), FTable, ANumeroEleve, ANumeroMotif, ADateHeureDebut,
                                                 ADateHeureFin, T_Absence,
                                                 [&](TypeAbsenceFormatGEP& A) { A.DjAjustees = ADjAjustees; });
}

void TServiceAbsenceFormatGEP::CreerRetard(Cardinal ANumeroEleve, Cardinal ANumeroMotif, TDateTime ADateHeureDebut,
                                           TDateTime ADateHeureFin, Cardinal ANbRetards, Cardinal& ANumeroCree) {
  ANumeroCree = CreerLigne<TXiMotifRetard>(BaseXi(), FTable, ANumeroEleve, ANumeroMotif, ADateHeureDebut,
                                           ADateHeureFin, T_Retard,
                                           [&](TypeAbsenceFormatGEP& A) { A.NbRetards = ANbRetards; });
}

void TServiceAbsenceFormatGEP::Modifier(Cardinal ANumeroAbsenceFormatGEP, const TypeAbsenceFormatGEP& AAbsenceFormatGEP) {
  ModifierSurModeleGardantIdent(FTable, ANumeroAbsenceFormatGEP, AAbsenceFormatGEP);
}

void TServiceAbsenceFormatGEP::ModifierMotifAbsence(Cardinal ANumeroAbsenceFormatGEP, Cardinal ANumeroMotif) {
  ModifierMotifLigne<TXiMotifAbsenceEleve>(BaseXi(), FTable, ANumeroAbsenceFormatGEP, ANumeroMotif, T_Absence);
}

void TServiceAbsenceFormatGEP::ModifierMotifRetard(Cardinal ANumeroAbsenceFormatGEP, Cardinal ANumeroMotif) {
  ModifierMotifLigne<TXiMotifRetard>(BaseXi(), FTable, ANumeroAbsenceFormatGEP, ANumeroMotif, T_Retard);
}

TRef<IResultat> TServiceAbsenceFormatGEP::SupprimerToutesLes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

QV_SERVICE_LOCAL(TServiceAbsenceFormatGEP)

}  // namespace qv
