/*
 * Orders violations by their identity and looks them up by identity, resource or subject
 * constraint. The constructor adds to the base's indexes a unique one built on the identity
 * comparison, which the lookup by identity relies on. The built-in resources are declared as
 * forbidden values, each under its own genre.
 */
#include "school/tables/life/TableDor_Violation.h"

#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

namespace {

// Compares instead of subtracting, so the result is exactly -1, 0 or 1.
Integer ComparerOctet(Byte A, Byte B) { return A < B ? -1 : A > B ? 1 : 0; }

// From the least significant byte: the order of a Cardinal's bytes in memory on the platforms
// that wrote the identities.
Integer ComparerOctetsCardinal(Cardinal A, Cardinal B) {
  // This is not the numeric order: 256 comes before 1, since its lowest byte is 0 against 1. The
  // shift reads the bytes the same way whatever the machine's own byte order.
  for (Integer I = 0; I < 4; ++I)
    if (const Integer R = ComparerOctet(Byte(A >> (8 * I)), Byte(B >> (8 * I)))) return R;
  return 0;
}

}  // namespace

Integer ComparerIdentitesViolations(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B) {
  // The order of these tests is the sort order of the identity index; a field left out would make
  // two different identities count as equal.
  if (const Integer R = ComparerOctet(Byte(A.FGenreRessource), Byte(B.FGenreRessource))) return R;
  if (const Integer R = ComparerOctetsCardinal(A.FNumeroRessource, B.FNumeroRessource)) return R;
  if (const Integer R = ComparerOctet(A.FPremierJour, B.FPremierJour)) return R;
  if (const Integer R = ComparerOctet(A.FDernierJour, B.FDernierJour)) return R;
  if (const Integer R = ComparerOctet(Byte(A.FPlage), Byte(B.FPlage))) return R;
  if (const Integer R = ComparerOctet(Byte(A.FDiagnostic), Byte(B.FDiagnostic))) return R;
  return ComparerOctetsCardinal(A.FNumeroContrainteMatiere, B.FNumeroContrainteMatiere);
}

TXiViolation::TXiViolation(TXiClasse* AClasses, TXiContrainteMatiereClasse* AContraintesMatiere,
                           TXiPartieDeClasse* APartiesDeClasse, TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
    : TXiViolation_Base(AClasses, AContraintesMatiere, APartiesDeClasse, AProfesseurs, ASalles) {
  // The base is built first, then the index is added to it. The comparison ignores its third
  // argument and weighs the whole identity each time, so this index does not serve searches on the
  // first few fields.
  FIndexIdentite = CreerIndexAvecComparaison(true, [](const TypeViolation& A, const TypeViolation& B, Integer) {
    return ComparerIdentitesViolations(A.FIdentite, B.FIdentite);
  });
}

Cardinal TXiViolation::GetNumeroViolation(const TypeIdentiteViolation& AIdentite) const {
  TypeViolation LCle{};
  LCle.FIdentite = AIdentite;
  // Filling the identity is enough, as the index compares nothing else of the record.
  return NumeroDeCle(FIndexIdentite, LCle);
}

TCardinalDynArray TXiViolation::GetListeViolationsDeRessource(Cardinal ANumeroRessource,
                                                              TypeGenreRessource AGenreRessource) const {
  TypeViolation LCle{};
  LCle.FIdentite.FGenreRessource = AGenreRessource;
  LCle.FIdentite.FNumeroRessource = ANumeroRessource;
  // Genre and number go together: a class and a room may bear the same number.
  return ListeNumerosDeCle(FIndexRessource, LCle, 2);
}

TCardinalDynArray TXiViolation::GetListeViolationsDeContrainteMatiere(Cardinal ANumeroContrainteMatiere) const {
  TypeViolation LCle{};
  LCle.FIdentite.FNumeroContrainteMatiere = ANumeroContrainteMatiere;
  return ListeNumerosDeCle(FIndexContrainteMatiere, LCle, 1);
}

void TXiViolation::DeclarerValeursInterdites() {
  TXiViolation_Base::DeclarerValeursInterdites();
  const auto Interdire = [this](TypeGenreRessource AGenre, Cardinal ANumero) {
    // The value is forbidden for its genre only, so a teacher may still bear the number of the
    // built-in room. A number of 0 means there is nothing to forbid.
    if (ANumero != 0) DeclarerValeurInterditeParGenre(u"FIdentite.FNumeroRessource", Integer(AGenre), ANumero);
  };
  // The four tables are read directly, so they must have been given to the constructor.
  Interdire(TypeGenreRessource::Classe, FClasses->NumeroClasseVide());
  Interdire(TypeGenreRessource::PartieDivision, FPartiesDeClasse->NumeroPartieVide());
  Interdire(TypeGenreRessource::Professeur, FProfesseurs->NumeroProfesseurVide());
  Interdire(TypeGenreRessource::Salle, FSalles->NumeroSalleParDefaut());
}

}  // namespace qv
