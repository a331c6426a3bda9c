/*
 * Chooses and runs the corrections a base needs after loading. A fixed table gives the conditions
 * of each step, EtapesCorrectionApplicables turns them into a mask of the parts that hold, and
 * CorrigerApresChargement calls the work installed for each step kept, passing it the mask. The
 * works sit in a process-wide table filled through DefinirEtapeCorrection, so they must be
 * installed before the first load that needs them. The step for orphan logins and addresses
 * bypasses that table and is called directly.
 */
#include "school/stored/people/CorrectionsApresChargement.h"

#include <array>

#include "core/config/JournalEvenements.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/people/CriteresStatAbsProf.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {

namespace {

// Derived from the last step of the enumeration, so a step added after ECC_CriteresDerniers needs
// this constant changed too, or it is never examined.
constexpr Integer CNombreEtapes = ECC_CriteresDerniers + 1;

// The condition of one part of a step.
struct TConditionCorrection {
  // Only Avant and AvantOuConversion use Numeros; AvantProgramme compares with the running
  // program's version instead of a fixed threshold.
  enum TGenre : Byte { Toujours, Conversion, PasEnLecture, Avant, AvantOuConversion, AvantProgramme };
  TGenre Genre;
  std::array<Byte, 4> Numeros{};
  Byte NombreNumeros = 0;
};

constexpr TConditionCorrection ConditionSi(TConditionCorrection::TGenre AGenre) { return {AGenre}; }
constexpr TConditionCorrection ConditionAvant(Byte A, Byte B, Byte C, Byte D) {
  return {TConditionCorrection::Avant, {A, B, C, D}, 4};
}
constexpr TConditionCorrection ConditionAvantOuConversion(Byte A, Byte B, Byte C, Byte D) {
  return {TConditionCorrection::AvantOuConversion, {A, B, C, D}, 4};
}
constexpr TConditionCorrection ConditionAvantVersion(Byte A) { return {TConditionCorrection::Avant, {A}, 1}; }

// The parts of each step, in step order.
const std::array<std::vector<TConditionCorrection>, CNombreEtapes>& ConditionsEtapes() {
  constexpr TConditionCorrection Conv = ConditionSi(TConditionCorrection::Conversion);
  constexpr TConditionCorrection Tjrs = ConditionSi(TConditionCorrection::Toujours);
  constexpr TConditionCorrection HorsLecture = ConditionSi(TConditionCorrection::PasEnLecture);
  // The row's position is the step's value in TypeEtapeCorrection, and the position within a row
  // is the bit the step's work tests. Reordering the conditions of a row changes the meaning of
  // AParties for that work. A row left empty would make its step never run.
  static const std::array<std::vector<TConditionCorrection>, CNombreEtapes> L = {{
      {ConditionAvant(10, 0, 0, 8)},  // 1
      {Conv, ConditionAvant(11, 0, 1, 0)},  // 2
      {Conv, ConditionAvant(9, 0, 0, 9), ConditionAvant(9, 0, 0, 16), ConditionAvant(11, 0, 0, 4)},  // 3
      {ConditionAvant(9, 0, 0, 16), ConditionAvant(10, 0, 1, 0), ConditionAvantOuConversion(12, 0, 0, 1), Conv},  // 4
      {Conv}, {Conv}, {Conv}, {Conv},  // 5 to 8
      {Tjrs},  // 9
      {ConditionSi(TConditionCorrection::AvantProgramme)},  // 10
      {Conv},  // 11
      {Tjrs, Conv},  // 12
      {Conv}, {Conv}, {Conv},  // 13 to 15
      {ConditionAvantOuConversion(11, 0, 0, 12)},  // 16
      {Conv},  // 17
      {Tjrs},  // 18
      {ConditionAvant(9, 0, 0, 11)},  // 19
      {ConditionAvant(10, 0, 0, 8)},  // 20
      {ConditionAvant(9, 0, 0, 8), Conv},  // 21
      {ConditionAvant(9, 0, 0, 9), ConditionAvant(11, 0, 0, 9)},  // 22
      {Conv}, {Conv},  // 23, 24
      {ConditionAvantVersion(12)},  // 25
      {HorsLecture}, {HorsLecture},  // 26, 27
      {Tjrs}, {Tjrs}, {Tjrs}, {Tjrs},  // 28 to 31
  }};
  return L;
}

// One table for the whole process, built on first use. A slot nobody has filled holds an empty
// function, which CorrigerApresChargement skips.
std::array<TEtapeCorrection, CNombreEtapes>& TravauxEtapes() {
  static std::array<TEtapeCorrection, CNombreEtapes> L = [] {
    std::array<TEtapeCorrection, CNombreEtapes> R;
    // Step 29: the teachers' absence statistics select every subject and teacher again.
    R[ECC_CriteresSelection] = [](const TypeVersion&, TNetBase& ABase, Cardinal) {
      // When the loaded base isn't a TBaseXiDor the cast gives null, and the selection is then
      // just emptied.
      InitialiserCriteresSelectionStatAbsProf(CriteresSelectionStatAbsProf, dynamic_cast<TBaseXiDor*>(ABase.GetBaseXi()));
    };
    return R;
  }();
  return L;
}

bool EstPlusAncienneQue(const TypeVersion& AVersion, const TConditionCorrection& ACondition) {
  return VersionInferieure(AVersion, CreerVersion(std::vector<Byte>(ACondition.Numeros.begin(),
                                                                    ACondition.Numeros.begin() + ACondition.NombreNumeros)));
}


}  // namespace

void DefinirEtapeCorrection(TypeEtapeCorrection AEtape, TEtapeCorrection ATravail) {
  // Ignored silently. A work stored for the orphans' step would never be called anyway, since the
  // run handles that step before looking in the table.
  if (static_cast<Integer>(AEtape) >= CNombreEtapes || AEtape == ECC_OrphelinsAuthentifiantsCoordonnees) return;
  TravauxEtapes()[AEtape] = std::move(ATravail);
}

std::vector<TypeEtapeApplicable> EtapesCorrectionApplicables(const TypeVersion& AVersionOrigine,
                                                             const TypeVersion& AVersionProgramme, Cardinal AEtats) {
  // EB_Conversion and EB_Lecture are bit positions, not masks, hence the shifts.
  const bool EnConversion = (AEtats >> EB_Conversion) & 1u;
  const bool EnLecture = (AEtats >> EB_Lecture) & 1u;
  std::vector<TypeEtapeApplicable> R;
  for (Integer E = 0; E < CNombreEtapes; ++E) {
    Cardinal Parties = 0;
    const auto& Parts = ConditionsEtapes()[E];
    for (size_t P = 0; P < Parts.size(); ++P) {
      const TConditionCorrection& C = Parts[P];
      bool Vrai = false;
      switch (C.Genre) {
        case TConditionCorrection::Toujours: Vrai = true; break;
        case TConditionCorrection::Conversion: Vrai = EnConversion; break;
        case TConditionCorrection::PasEnLecture: Vrai = !EnLecture; break;
        case TConditionCorrection::Avant: Vrai = EstPlusAncienneQue(AVersionOrigine, C); break;
        case TConditionCorrection::AvantOuConversion:
          Vrai = EnConversion || EstPlusAncienneQue(AVersionOrigine, C);
          break;
        case TConditionCorrection::AvantProgramme: Vrai = VersionInferieure(AVersionOrigine, AVersionProgramme); break;
      }
      if (Vrai) Parties |= 1u << P;
    }
    if (Parties != 0) R.push_back({static_cast<TypeEtapeCorrection>(E), Parties});
  }
  return R;
}

void CorrigerApresChargement(const TypeVersion& AVersionOrigine, TNetBase& ABase) {
  // The forced option becomes an extra state bit for this call only; the base's own state isn't
  // changed.
  const Cardinal Forcees = ABase.PrendreCorrectionsForcees() ? 1u << EB_Conversion : 0u;
  // The whole list is fixed before the first step runs, so a step that changes the base's state
  // doesn't alter which later steps run.
  const auto Etapes = EtapesCorrectionApplicables(AVersionOrigine, ABase.GetVersionProgramme(), ABase.GetEtats() | Forcees);
  for (const TypeEtapeApplicable& E : Etapes) {
    if (E.Etape == ECC_OrphelinsAuthentifiantsCoordonnees) {
      // No mask is passed: the function is also public and tests the origin version itself.
      SupprimerOrphelinsAuthentifiantsCoordonnees(AVersionOrigine, ABase);
    } else if (const TEtapeCorrection Travail = TravauxEtapes()[E.Etape]) {
      // Travail is a copy, so a work that replaces its own slot while running doesn't destroy the
      // function being executed. An exception here stops the steps that follow.
      Travail(AVersionOrigine, ABase, E.Parties);
    }
  }
}

void SupprimerArticlesNonReferences(TXiClientServeur_* ATable, const std::function<void(Cardinal)>& ASupprimer,
                                    const String& ALieu) {
  if (!ATable) return;
  for (Cardinal N : ATable->ListeNumeros()) {
    // The list is asked for once, but existence and references are checked at each article's turn,
    // so the effects of earlier deletions in the loop count.
    if (!ATable->ArticleExiste(N) || ATable->NombreReferencements(N) != 0) continue;
    try {
      ASupprimer(N);
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(ALieu);
    }
  }
}

void SupprimerOrphelinsAuthentifiantsCoordonnees(const TypeVersion& AVersionOrigine, TNetBase& ABase) {
  static const String CLieuOrphelins = u"SupprimerOrphelinsAuthentifiantsCoordonnees";
  if (!VersionInferieure(AVersionOrigine, CreerVersion({12}))) return;
  TBaseXi* Base = ABase.GetBaseXi();
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Base || !Services) return;
  // Logins go first, so the references to addresses are counted after the logins' deletion.
  SupprimerArticlesNonReferences(Base->ChercherTable<TXiAuthentifiant>(),
                         [&](Cardinal N) { Services->SupprimerAuthentifiant(Base, N); }, CLieuOrphelins);
  SupprimerArticlesNonReferences(Base->ChercherTable<TXiCoordonnees>(),
                                 [&](Cardinal N) { Services->SupprimerCoordonnees(Base, N); }, CLieuOrphelins);
}

}  // namespace qv
