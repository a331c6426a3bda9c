/*
 * Sets the marks' defaults, records each change as a numbered command and replays such commands.
 * Single values pass through ModifierValeur; the appraisal sizes are compared one by one and
 * recorded as a group. GetOperations maps each operation number back to the public setter, so a
 * replayed value meets the same checks and comparisons as one from a caller. The parameter names
 * and types written by a setter must therefore match what its table entry reads.
 */
#include "school/tables/core/ParametresDor_Notation.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "core/base/Chaines.h"
#include "school/tables/core/AideParametresVlt.h"
#include "tables/DictionnaireParametres.h"
#include "school/tables/core/Type_GenreNotation.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresNotation, TParametresBase)

namespace {
// The name of an appraisal kind's size in the command of operation 7.
String NomTailleAppreciation(Integer AOrdinal) { return u"App" + IntToStr(AOrdinal); }
}  // namespace

// Assigns the fields directly rather than through the setters, so loading the defaults records no
// command. The in-class initialisers differ for several fields (deviations 0, scale 0, general
// average hidden), so the object holds these defaults only once this has run.
void TParametresNotation::InitialiserValeurs() {
  FGenreHyperNoteParDefaut = SurLEtablissement;
  FEcartHyperNoteHaut = 2;
  FEcartHyperNoteBas = 2;
  FAfficherMoyenneGenerale = true;
  FResultatAfficherRegroupement = false;
  FNotationParDefaut = Trimestrielle;
  // 20 * 256 + 0 = 5120, the mark 20.00; 15.50 would be 15 * 256 + 50 = 3890.
  FBaremeServiceNotation = 5120;
  FTailleMaxAppreciation.FElements.fill(255);
  FAfficherMoyenneAnnuelleDesServices = false;
  FAfficherMoyenneGeneraleSuiviPluriannuel = true;
  FAfficherAbbreviationNiveauDAcquisition = false;
}

void TParametresNotation::SetGenreHyperNoteParDefaut(TypeGenreQuillex AValeur) {
  // EnumerationVerifiee runs while the arguments are evaluated, before ModifierValeur is entered,
  // so a value out of range raises with the field unchanged and nothing recorded. The lambda
  // writes the enumeration as a Cardinal, which makes the order of the enumerators part of the
  // command format.
  ModifierValeur(FGenreHyperNoteParDefaut, EnumerationVerifiee<TypeGenreQuillex>(AValeur),
                 cOperationGenreHyperNoteParDefaut,
                 [](TypeGenreQuillex V, const String& N) { return CreerParametreCardinal(V, N); });
}
void TParametresNotation::SetEcartHyperNoteHaut(Cardinal AValeur) {
  ModifierValeur(FEcartHyperNoteHaut, AValeur, cOperationEcartHyperNoteHaut, &CreerParametreCardinal);
}
void TParametresNotation::SetEcartHyperNoteBas(Cardinal AValeur) {
  ModifierValeur(FEcartHyperNoteBas, AValeur, cOperationEcartHyperNoteBas, &CreerParametreCardinal);
}
void TParametresNotation::SetAfficherMoyenneGenerale(Boolean AValeur) {
  ModifierValeur(FAfficherMoyenneGenerale, AValeur, cOperationAfficherMoyenneGenerale, &CreerParametreBooleen);
}
void TParametresNotation::SetResultatAfficherRegroupement(Boolean AValeur) {
  ModifierValeur(FResultatAfficherRegroupement, AValeur, cOperationResultatAfficherRegroupement, &CreerParametreBooleen);
}
void TParametresNotation::SetNotationParDefaut(TypeGenreNotation AValeur) {
  // Same order as for the comparison kind: the check comes first, then the comparison and the
  // command.
  ModifierValeur(FNotationParDefaut, EnumerationVerifiee<TypeGenreNotation>(AValeur), cOperationNotationParDefaut,
                 [](TypeGenreNotation V, const String& N) { return CreerParametreCardinal(V, N); });
}
void TParametresNotation::SetBaremeServiceNotation(Cardinal AValeur) {
  ModifierValeur(FBaremeServiceNotation, AValeur, cOperationBaremeServiceNotation, &CreerParametreCardinal);
}

// Builds a command that holds only the differences. With every size at 255, a new value that
// differs only by 300 at ordinal 2 yields the single parameter App2 = 300 and Nombre = 1; an
// identical value yields no parameter and Nombre = 0.
void TParametresNotation::SetTailleMaxAppreciation(const TypeTaillesMaxAppreciation& AValeur) {
  TParametresModification Parametres;
  Integer Nombre = 0;
  for (Integer I = 0; I < static_cast<Integer>(AValeur.FElements.size()); ++I) {
    const TypeGenreAppreciation Genre = static_cast<TypeGenreAppreciation>(I);
    // Compared with the stored sizes, which must still be the old ones here; assigning the field
    // earlier would leave nothing to record.
    if (FTailleMaxAppreciation[Genre] != AValeur[Genre])
      AjouterParametre(Parametres, CreerParametreCardinal(AValeur[Genre], NomTailleAppreciation(I)), Nombre);
  }
  // The whole array is assigned in the callback, so ModifierGroupe decides when the field changes;
  // sizes left out of the command are equal in both arrays.
  ModifierGroupe(cOperationTailleMaxAppreciation, Parametres, Nombre, 1, [&] { FTailleMaxAppreciation = AValeur; });
}

void TParametresNotation::SetAfficherMoyenneAnnuelleDesServices(Boolean AValeur) {
  ModifierValeur(FAfficherMoyenneAnnuelleDesServices, AValeur, cOperationAfficherMoyenneAnnuelleDesServices,
                 &CreerParametreBooleen);
}
void TParametresNotation::SetAfficherMoyenneGeneraleSuiviPluriannuel(Boolean AValeur) {
  ModifierValeur(FAfficherMoyenneGeneraleSuiviPluriannuel, AValeur, cOperationAfficherMoyenneGeneraleSuiviPluriannuel,
                 &CreerParametreBooleen);
}
void TParametresNotation::SetAfficherAbbreviationNiveauDAcquisition(Boolean AValeur) {
  ModifierValeur(FAfficherAbbreviationNiveauDAcquisition, AValeur, cOperationAfficherAbbreviationNiveauDAcquisition,
                 &CreerParametreBooleen);
}

std::span<const TOperationParametresBase> TParametresNotation::GetOperations() const {
  using T = TParametresNotation;
  using D = TDictionnaireParametres;
  // Static, because the returned span only points at the table and must stay valid after the call.
  static constexpr TOperationParametresBase cOperationsNotation[] = {
      {T::cOperationGenreHyperNoteParDefaut, &RejouerEnumeration<TypeGenreQuillex, &T::SetGenreHyperNoteParDefaut>},
      {T::cOperationEcartHyperNoteHaut, &RejouerValeur<&T::SetEcartHyperNoteHaut, &D::GetCardinal>},
      {T::cOperationEcartHyperNoteBas, &RejouerValeur<&T::SetEcartHyperNoteBas, &D::GetCardinal>},
      {T::cOperationAfficherMoyenneGenerale, &RejouerValeur<&T::SetAfficherMoyenneGenerale, &D::GetBoolean>},
      {T::cOperationResultatAfficherRegroupement, &RejouerValeur<&T::SetResultatAfficherRegroupement, &D::GetBoolean>},
      {T::cOperationNotationParDefaut, &RejouerEnumeration<TypeGenreNotation, &T::SetNotationParDefaut>},
      {T::cOperationBaremeServiceNotation, &RejouerValeur<&T::SetBaremeServiceNotation, &D::GetCardinal>},
      {T::cOperationTailleMaxAppreciation,
       [](TParametresBase& A, const D& P) {
         T& N = static_cast<T&>(A);
         // Starts from a copy of the current sizes, since the command names only those that
         // changed. Replaying App2 = 300 replaces one element and leaves the other six as they
         // are.
         TypeTaillesMaxAppreciation Tailles = N.GetTailleMaxAppreciation();
         for (Integer I = 0; I < static_cast<Integer>(Tailles.FElements.size()); ++I)
           P.TryGetCardinal(NomTailleAppreciation(I), Tailles[static_cast<TypeGenreAppreciation>(I)]);
         // One call for all the sizes, so the replay goes through the setter's comparison once
         // instead of once per kind.
         N.SetTailleMaxAppreciation(Tailles);
       }},
      {T::cOperationAfficherMoyenneAnnuelleDesServices,
       &RejouerValeur<&T::SetAfficherMoyenneAnnuelleDesServices, &D::GetBoolean>},
      {T::cOperationAfficherMoyenneGeneraleSuiviPluriannuel,
       &RejouerValeur<&T::SetAfficherMoyenneGeneraleSuiviPluriannuel, &D::GetBoolean>},
      {T::cOperationAfficherAbbreviationNiveauDAcquisition,
       &RejouerValeur<&T::SetAfficherAbbreviationNiveauDAcquisition, &D::GetBoolean>},
  };
  return cOperationsNotation;
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresNotation)

}  // namespace qv
