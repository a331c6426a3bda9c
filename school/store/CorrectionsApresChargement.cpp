/*
 * Decides from a base's original version and state bits which corrections follow its loading, then
 * runs them in step order. A table of conditions gives each step one or more parts; each part that
 * holds sets its bit in a mask, which the step's work receives to know what is due. The work is
 * installed beforehand through DefinirEtapeCorrection in a list shared by the whole program. The
 * orphan deletion is the exception: it is written here and called directly. A step that applies
 * but has no work installed is passed over silently.
 */
#include "school/store/CorrectionsApresChargement.h"

#include <array>

#include "core/config/JournalEvenements.h"
#include "school/store/ServicesConversionNet.h"
#include "school/tables/ClassesBaseXiVlt.h"

namespace qv {

namespace {

// Step values serve directly as indexes of both arrays, so a step added after ECC_CriteresDerniers
// needs this bound moved and a row of its own in Conditions.
constexpr Integer CNombreEtapes = ECC_CriteresDerniers + 1;

// The condition of one part of a step.
struct TCondition {
  // Avant and AvantOuConversion compare the original version with Numeros; AvantProgramme compares
  // it with the running program's version; the other kinds ignore versions.
  enum TGenre : Byte { Toujours, Conversion, PasEnLecture, Avant, AvantOuConversion, AvantProgramme };
  TGenre Genre;
  std::array<Byte, 4> Numeros{};
  // How many entries of Numeros take part in the comparison: 4 for Avant(9, 0, 0, 16), 1 for
  // AvantVersion(12), 0 for the kinds that carry no numbers.
  Byte NombreNumeros = 0;
};

constexpr TCondition Si(TCondition::TGenre AGenre) { return {AGenre}; }
constexpr TCondition Avant(Byte A, Byte B, Byte C, Byte D) { return {TCondition::Avant, {A, B, C, D}, 4}; }
constexpr TCondition AvantOuConversion(Byte A, Byte B, Byte C, Byte D) {
  return {TCondition::AvantOuConversion, {A, B, C, D}, 4};
}
constexpr TCondition AvantVersion(Byte A) { return {TCondition::Avant, {A}, 1}; }

// The parts of each step, in step order.
const std::array<std::vector<TCondition>, CNombreEtapes>& Conditions() {
  constexpr TCondition Conv = Si(TCondition::Conversion), Tjrs = Si(TCondition::Toujours);
  // A row's place is the step's value, while the numbers at the right count from 1: the row marked
  // 4 belongs to value 3. Inside a row, the place of a condition is its bit in the mask, so
  // inserting or reordering conditions changes what the installed work is told to do.
  static const std::array<std::vector<TCondition>, CNombreEtapes> L = {{
      {Avant(10, 0, 0, 8)},                                                                  // 1
      {Conv, Avant(11, 0, 1, 0)},                                                            // 2
      {Conv, Avant(9, 0, 0, 9), Avant(9, 0, 0, 16), Avant(11, 0, 0, 4)},                     // 3
      {Avant(9, 0, 0, 16), Avant(10, 0, 1, 0), AvantOuConversion(12, 0, 0, 1), Conv},        // 4
      {Conv}, {Conv}, {Conv}, {Conv},                                                        // 5 to 8
      {Tjrs},                                                                                // 9
      {Si(TCondition::AvantProgramme)},                                                      // 10
      {Conv},                                                                                // 11
      {Tjrs, Conv},                                                                          // 12
      {Conv}, {Conv}, {Conv},                                                                // 13 to 15
      {AvantOuConversion(11, 0, 0, 12)},                                                     // 16
      {Conv},                                                                                // 17
      {Tjrs},                                                                                // 18
      {Avant(9, 0, 0, 11)},                                                                  // 19
      {Avant(10, 0, 0, 8)},                                                                  // 20
      {Avant(9, 0, 0, 8), Conv},                                                             // 21
      {Avant(9, 0, 0, 9), Avant(11, 0, 0, 9)},                                               // 22
      {Conv}, {Conv},                                                                        // 23, 24
      {AvantVersion(12)},                                                                    // 25
      {Si(TCondition::PasEnLecture)}, {Si(TCondition::PasEnLecture)},                        // 26, 27
      {Tjrs}, {Tjrs}, {Tjrs}, {Tjrs},                                                        // 28 to 31
  }};
  return L;
}

// Built at first use, so start-up code can install steps in whatever order its units run. An entry
// stays empty until its step is installed.
std::array<TEtapeCorrection, CNombreEtapes>& Travaux() {
  static std::array<TEtapeCorrection, CNombreEtapes> L;
  return L;
}

// Builds the limit from the numbers in use alone, so AvantVersion(12) compares with {12} rather
// than with the zero-filled array.
bool EstPlusAncienne(const TypeVersion& AVersion, const TCondition& ACondition) {
  return VersionInferieure(AVersion, CreerVersion(std::vector<Byte>(ACondition.Numeros.begin(),
                                                                    ACondition.Numeros.begin() + ACondition.NombreNumeros)));
}

// Each article of the table that nothing references, deleted through ASupprimer; a refusal is
// journalled and the next article goes on.
template <class TSupprimer>
void SupprimerNonReferences(TXiClientServeur_* ATable, TSupprimer&& ASupprimer) {
  if (!ATable) return;
  for (Cardinal N : ATable->ListeNumeros()) {
    // Deleting one article may take other listed ones with it, so existence is tested again before
    // the references are counted.
    if (!ATable->ArticleExiste(N) || ATable->NombreReferencements(N) != 0) continue;
    // The try sits inside the loop so that one refusal costs one article and not the rest of the
    // table.
    try {
      ASupprimer(N);
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(u"SupprimerOrphelinsAuthentifiantsCoordonnees");
    }
  }
}

}  // namespace

// Installing a step again replaces its earlier work. A value past the last step is ignored, and so
// is the orphan step, because its work would never be looked up.
void DefinirEtapeCorrection(TypeEtapeCorrection AEtape, TEtapeCorrection ATravail) {
  if (static_cast<Integer>(AEtape) >= CNombreEtapes || AEtape == ECC_OrphelinsAuthentifiantsCoordonnees) return;
  Travaux()[AEtape] = std::move(ATravail);
}

// Has no effect on the base, and returns the steps in ascending order because the loop follows
// their values.
std::vector<TypeEtapeApplicable> EtapesCorrectionApplicables(const TypeVersion& AVersionOrigine,
                                                             const TypeVersion& AVersionProgramme, Cardinal AEtats) {
  // The EB_ constants are bit positions in AEtats, not masks, hence the shift before the test.
  const bool EnConversion = (AEtats >> EB_Conversion) & 1u;
  const bool EnLecture = (AEtats >> EB_Lecture) & 1u;
  std::vector<TypeEtapeApplicable> R;
  for (Integer E = 0; E < CNombreEtapes; ++E) {
    Cardinal Parties = 0;
    const auto& Parts = Conditions()[E];
    for (size_t P = 0; P < Parts.size(); ++P) {
      const TCondition& C = Parts[P];
      bool Vrai = false;
      switch (C.Genre) {
        case TCondition::Toujours: Vrai = true; break;
        case TCondition::Conversion: Vrai = EnConversion; break;
        case TCondition::PasEnLecture: Vrai = !EnLecture; break;
        case TCondition::Avant: Vrai = EstPlusAncienne(AVersionOrigine, C); break;
        case TCondition::AvantOuConversion: Vrai = EnConversion || EstPlusAncienne(AVersionOrigine, C); break;
        case TCondition::AvantProgramme: Vrai = VersionInferieure(AVersionOrigine, AVersionProgramme); break;
      }
      if (Vrai) Parties |= 1u << P;
    }
    if (Parties != 0) R.push_back({static_cast<TypeEtapeCorrection>(E), Parties});
  }
  return R;
}

void CorrigerApresChargement(const TypeVersion& AVersionOrigine, TNetBase& ABase) {
  // The whole list is computed before the first step runs, so a step that changes the base's
  // states does not alter which steps follow.
  for (const TypeEtapeApplicable& E : EtapesCorrectionApplicables(AVersionOrigine, ABase.GetVersionProgramme(), ABase.GetEtats())) {
    if (E.Etape == ECC_OrphelinsAuthentifiantsCoordonnees) {
      SupprimerOrphelinsAuthentifiantsCoordonnees(AVersionOrigine, ABase);
    } else if (const TEtapeCorrection Travail = Travaux()[E.Etape]) {
      // Travail is a copy of the installed work, so replacing the entry while it runs does not
      // disturb the call.
      Travail(AVersionOrigine, ABase, E.Parties);
    }
  }
}

void SupprimerOrphelinsAuthentifiantsCoordonnees(const TypeVersion& AVersionOrigine, TNetBase& ABase) {
  // Tested here as well as in the conditions table, so a direct call on a base from 12 onwards
  // also changes nothing.
  if (!VersionInferieure(AVersionOrigine, CreerVersion({12}))) return;
  TBaseXi* Base = ABase.GetBaseXi();
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Base || !Services) return;
  // The authentication rows go first: coordinates that these deletions leave without a reference
  // are then found by the second pass in the same run. Both deletions go through the conversion
  // services, not straight to the table.
  SupprimerNonReferences(Base->ChercherTable<TXiAuthentifiant>(),
                         [&](Cardinal N) { Services->SupprimerAuthentifiant(Base, N); });
  SupprimerNonReferences(Base->ChercherTable<TXiCoordonnees>(), [&](Cardinal N) { Services->SupprimerCoordonnees(Base, N); });
}

}  // namespace qv
