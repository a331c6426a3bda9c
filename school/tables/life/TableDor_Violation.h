// The violations of the timetable's constraints. The record, TXiViolation_Base with its
// references and indexes come from TableDor_Violation.schema; the identity's unique index and the
// built-in resources a violation may not name are the table's own.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_Violation.schema.h"

namespace qv {

// Two identities as byte strings, unsigned, the first differing byte deciding: the resource's
// genre, the resource's number from its least significant byte, the first and last days, the
// part of the day, the diagnostic, the subject constraint's number from its least significant
// byte. -1, 0 or 1; equal only when all seven fields are.
Integer ComparerIdentitesViolations(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B);

class TXiViolation : public TXiViolation_Base {
  QV_CLASSE(TXiViolation)
 public:
  TXiViolation(TXiClasse* AClasses, TXiContrainteMatiereClasse* AContraintesMatiere, TXiPartieDeClasse* APartiesDeClasse,
               TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  // The violation of that identity; 0 when none.
  Cardinal GetNumeroViolation(const TypeIdentiteViolation& AIdentite) const;
  // A resource's violations, by diagnostic then article number.
  TCardinalDynArray GetListeViolationsDeRessource(Cardinal ANumeroRessource, TypeGenreRessource AGenreRessource) const;
  // A subject constraint's violations.
  TCardinalDynArray GetListeViolationsDeContrainteMatiere(Cardinal ANumeroContrainteMatiere) const;

  // The built-in default class, class part, teacher and room are no resource of a violation.
  void DeclarerValeursInterdites() override;

  // Unique: one violation per identity.
  TIndexComparaison<TypeViolation>* FIndexIdentite = nullptr;
};

}  // namespace qv
