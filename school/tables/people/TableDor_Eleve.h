// The students of the school base: one article per student, with the birth, the current and the
// previous schooling, the login records, the certificates and the links to the student reference
// lists. Two students never share surname, first name and birth date, a non-empty national
// identifier or a CAS login record. Students have no built-in articles. The record, the tables
// the table takes, its references and indexes come from TableDor_Eleve.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_Eleve.schema.h"
#include "school/tables/people/TableDor_EleveGEP.h"

namespace qv {

struct TypeCoordonnees;

// IdPrv while the student service has reserved none.
inline constexpr Cardinal cIdPrvNonAttribue = 0xFFFFFFFFu;

class TXiEleve : public TXiEleve_Base {
  QV_CLASSE(TXiEleve)
 public:
  using TXiEleve_Base::TXiEleve_Base;

  // The student of exactly that surname, first name and birth date (as the unique index compares
  // them); 0 when none.
  Cardinal ChercherParNomPrenomNaissance(const String& ANom, const String& APrenom, TDateTime ADateNaissance) const;
  // The student of that national identifier; 0 at once for an empty one, 0 when none.
  Cardinal ChercherParNumeroNational(const String& ANumeroNational) const;

  // The students whose field holds that number (0: those whose field is 0), in index order.
  TCardinalDynArray NumerosElevesDAuthentifiant(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDAuthentifiantCAS(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDAuthentifiantENT(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeCompagnieAssurance(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeCoordonnees(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeDossierMedical(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDEleveGEP(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeDernierEtablissement(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDEtablissementPrecedent(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDExamenScolaire(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeMEF(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeMEFPrecedent(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeMotifDeSortie(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDePaysNaissance(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDePaysNationalite(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeProvenance(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeRegimeEleve(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeRegimeSortie(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeStatutEleve(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeStatutElevePrecedent(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeVilleNaissance(Cardinal ANumero) const;


  // modeUnique for a non-empty national identifier, else modeNonIndexe.
  TypeModeIndexation FiltreIndex1(const TypeEleve& AEnregistrement) const override;
  // modeUnique for a CAS login record other than 0, else modeNonIndexe.
  TypeModeIndexation FiltreIndex2(const TypeEleve& AEnregistrement) const override;
  // The default exit regime, the main establishment of the base and no IdPrv reserved.
  void InitialiserContenu(TypeEleve& AEnregistrement) override;

  // The student's address record; the addresses table's defaults when the student or the record
  // does not exist.
  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const;
  // The student exists and his guardians are met separately.
  bool EstAvecRencontresSeparees(Cardinal ANumero) const;
  // The student exists and left strictly before ADate (0: the clock's day); ADateSortie receives
  // the date he left, else 0.
  bool EstSorti(Cardinal ANumero, TDateTime ADate, TDateTime& ADateSortie) const;
  // Not EstSorti: a number that is no student counts as present.
  bool EstPresent(Cardinal ANumero, TDateTime ADate) const;

  // ChercherParNomPrenomNaissance; with ASansCasseNiAccents, the first student at or after the
  // reduced names when his names equal the given ones ignoring case and accents and his birth
  // date is exactly ADateNaissance. 0 when none.
  Cardinal ChercherParIdentite(const String& ANom, const String& APrenom, bool ASansCasseNiAccents,
                               TDateTime ADateNaissance) const;
  // The students of that surname and first name ignoring case and accents, in index order.
  TCardinalDynArray NumerosHomonymes(const String& ANom, const String& APrenom) const;
  // The students of that surname ignoring case and accents born exactly on ADateNaissance.
  TCardinalDynArray NumerosElevesDeNomEtNaissance(const String& ANom, TDateTime ADateNaissance) const;
  // The students whose NomDivisionGEP is exactly the division's name; none for a missing division.
  TCardinalDynArray NumerosElevesDeDivisionGEP(Cardinal ANumeroDivisionGEP) const;
  // The class delegates in number order, and their count.
  TCardinalDynArray NumerosElevesDelegues() const;
  Integer NombreElevesDelegues() const;
  // The town of the student's address record; 0 for no student.
  Cardinal NumeroVilleDEleve(Cardinal ANumero) const;
  // The students, in number order, whose NumeroVilleDEleve is ANumeroVille.
  TCardinalDynArray NumerosElevesDeVille(Cardinal ANumeroVille) const;
  // Some student has no regime.
  bool ExisteEleveSansRegime() const;
  // With AMode 2: the present students (extracted ones only with AExtraitsSeulement) that no other
  // student shares surname and first name with, in the order of names; any other mode: none.
  TCardinalDynArray NumerosElevesIdentifiablesParNomPrenom(Byte AMode, bool AExtraitsSeulement) const;
};

}  // namespace qv
