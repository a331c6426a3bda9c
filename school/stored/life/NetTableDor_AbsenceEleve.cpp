/*
 * Converts student absences between their stored records and TypeAbsenceEleve. Each reader first
 * copies the fields the two records share, then turns the template idents into numbers; the two
 * older layouts go through LireAncien, which adds the flags stored under other names. Writing is
 * defined here for the current layout alone and runs the same steps the other way. Template
 * problems are reported through AErreur.
 */
#include "school/stored/life/NetTableDor_AbsenceEleve.h"

#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"

namespace qv {

namespace {

// The optional templates, from their idents.
template <class TNet>
void LireModeles(const TNetXiDor& ATable, const TNet& N, TypeAbsenceEleve& X, TRef<IErreur>& AErreur) {
  LireModelesLettreSMS(ATable, N, X, AErreur);
  X.NumeroLettreTypeEntreprise =
      ConvertirReferenceNommee(ATable, "TXiLettreType", N.IdentLettreTypeEntreprise, false, true, AErreur);
}

// The older layouts' letter and SMS flags under their older names.
template <class TNet>
void LireAncien(const TNetXiDor& ATable, const TNet& N, TypeAbsenceEleve& X, TRef<IErreur>& AErreur) {
  LireModeles(ATable, N, X, AErreur);
  X.EnvoyerLettre = N.Selectionnee;
  X.EnvoyerSMS = N.SMSSelectionne;
  X.EnvoyerLettreEntreprise = N.SelectionneeEntreprise;
}

}  // namespace

void TNetAbsenceEleve::ConvertirNetEnXi(const TypeNetAbsenceEleve& N, TypeAbsenceEleve& X, TRef<IErreur>& AErreur,
                                        Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireModeles(*this, N, X, AErreur);
}

void TNetAbsenceEleve::ConvertirXiEnNet(const TypeAbsenceEleve& X, TypeNetAbsenceEleve& N, TRef<IErreur>& AErreur,
                                        Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  EcrireModelesLettreSMS(*this, X, N, AErreur);
  // The last argument gives the direction: false turns a number into the ident to store, where
  // LireModeles passes true to turn an ident into a number. The table name must be the same in
  // both.
  N.IdentLettreTypeEntreprise =
      ConvertirReferenceNommee(*this, "TXiLettreType", X.NumeroLettreTypeEntreprise, false, false, AErreur);
}

// DemiJourneesBulletin is set after the common copy, with a cast that keeps the bits: a stored
// 4294967295 is read as -1.
void TNetAbsenceEleveVLTAvantDorvan::ConvertirNetEnXi(const TypeNetAbsenceEleveVLTAvantDorvan& N, TypeAbsenceEleve& X,
                                                      TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireAncien(*this, N, X, AErreur);
  // Stored unsigned: the same 32 bits.
  X.DemiJourneesBulletin = static_cast<Integer>(N.DemiJourneesBulletin);
}

void TNetAbsenceEleveVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetAbsenceEleveVLTAvant11_0_0& N, TypeAbsenceEleve& X,
                                                      TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireAncien(*this, N, X, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(ABSENCEELEVE, &TInstanciateurAbsenceEleve::Instancier)

}  // namespace qv
