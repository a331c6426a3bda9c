#include "school/stored/life/NetTableDor_AbsenceFormatGEP.h"

#include <bit>

#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

namespace {

// The table of a line's reason, by its genre.
const char* TableDesMotifs(TypeGenreAbsence AGenre) {
  return AGenre == T_Retard ? "TXiMotifRetard" : "TXiMotifAbsenceEleve";
}

// What every layout reads alike: the fields of the same name, the genre among them (a byte
// outside the type is an error of the record, read as T_Absence), then the student, required,
// and the reason of the genre's table.
template <class TNet>
void LireLigne(const TNetXiDor& ATable, const TNet& N, TypeAbsenceFormatGEP& X, TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, N, X, AErreur);
  X.NumeroEleve = ATable.IdentVersNumero<TXiEleve>(N.IdentEleve, true, AErreur, u"IdentEleve", N.Ident);
  X.NumeroMotif = ConvertirReferenceNommee(ATable, TableDesMotifs(X.Genre), N.IdentMotif, false, true, AErreur);
}

// The older layouts' last field: the count of lateness, or the adjusted half-days' bits.
template <class TNet>
void LireLigneAncienne(const TNetXiDor& ATable, const TNet& N, TypeAbsenceFormatGEP& X, TRef<IErreur>& AErreur) {
  LireLigne(ATable, N, X, AErreur);
  X.NbRetards = X.Genre == T_Retard ? N.Variante : 0;
  X.DjAjustees = X.Genre == T_Retard ? 0.0f : std::bit_cast<Single>(N.Variante);
}

}  // namespace

void TNetAbsenceFormatGEP::ConvertirNetEnXi(const TypeNetAbsenceFormatGEP& N, TypeAbsenceFormatGEP& X,
                                            TRef<IErreur>& AErreur, Integer) {
  LireLigne(*this, N, X, AErreur);
}

void TNetAbsenceFormatGEP::ConvertirXiEnNet(const TypeAbsenceFormatGEP& X, TypeNetAbsenceFormatGEP& N,
                                            TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  N.IdentEleve = NumeroVersIdent<TXiEleve>(X.NumeroEleve, false, AErreur);
  N.IdentMotif = ConvertirReferenceNommee(*this, TableDesMotifs(X.Genre), X.NumeroMotif, false, false, AErreur);
}

void TNetAbsenceFormatGEPVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetAbsenceFormatGEPVLTAvant12_0_0& N,
                                                          TypeAbsenceFormatGEP& X, TRef<IErreur>& AErreur, Integer) {
  LireLigneAncienne(*this, N, X, AErreur);
}

void TNetAbsenceFormatGEPVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetAbsenceFormatGEPVLTAvant11_0_0& N,
                                                          TypeAbsenceFormatGEP& X, TRef<IErreur>& AErreur, Integer) {
  LireLigneAncienne(*this, N, X, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(ABSENCEFORMATGEP, &TInstanciateurAbsenceFormatGEP::Instancier)

}  // namespace qv
