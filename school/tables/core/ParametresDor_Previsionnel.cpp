/*
 * Keeps the forecast settings and records their changes as numbered commands. Preferences are
 * compared member by member and recorded as a group, durations go through ModifierDuree for their
 * tolerant comparison, and the other values use ModifierValeur. The operations table sends a
 * replayed command back through the same setters. Hidden columns travel as a Cardinal and are
 * checked against the three-bit mask in both directions.
 */
#include "school/tables/core/ParametresDor_Previsionnel.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/AideParametresVlt.h"

#include "core/base/Exception.h"
#include "tables/DictionnaireParametres.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresPrevisionnel, TParametresBase)

namespace {
// The bits of the three columns.
constexpr Cardinal cMasqueColonnes = 0x7;
}  // namespace

// The first byte is enough: the three columns take up only its low three bits.
Cardinal TMethodesOptionsColService::EnsembleEnCardinal(const TypeOptionsColService& AEnsemble) {
  return AEnsemble.FOctets[0];
}

TypeOptionsColService TMethodesOptionsColService::CardinalEnEnsemble(Cardinal AValeur) {
  // Checked on the full Cardinal, before the cast to Byte drops the high bits. 5 passes; 8 raises,
  // and so does 256, which the cast alone would turn into an empty set.
  if ((AValeur & ~cMasqueColonnes) != 0) LeverErreurEtendue();
  TypeOptionsColService L;
  L.FOctets[0] = static_cast<Byte>(AValeur);
  return L;
}

// Writes the fields directly, so no command is recorded. The duration totals return to a default
// TypeDuree and the preferences to those of a new structure, whose date is 0.
void TParametresPrevisionnel::InitialiserValeurs() {
  FPreferences = TypePreferencesPrevisionnel{};
  FAffecterServicesSansDiscipline = false;
  FTenirCompteIndisposRepartition = true;
  FTotalDGH = TypeDuree{};
  FTotalHS = TypeDuree{};
  FNombreElevesParClasseParDefaut = 30;
  FNombreElevesParGroupeParDefaut = 15;
}

void TParametresPrevisionnel::SetPreferences(const TypePreferencesPrevisionnel& AValeur) {
  const Cardinal LColonnes = TMethodesOptionsColService::EnsembleEnCardinal(AValeur.ColsMasquees);
  // Must precede any comparison or storage, so that a bad set raises with all the preferences
  // kept, even if the other members are valid.
  if ((LColonnes & ~cMasqueColonnes) != 0) LeverErreurEtendue();
  TParametresModification L;
  Integer N = 0;
  if (AValeur.CalculParClassePrev != FPreferences.CalculParClassePrev)
    AjouterParametre(L, CreerParametreBooleen(AValeur.CalculParClassePrev, u"CALCLASSE"), N);
  if (AValeur.ColsMasquees != FPreferences.ColsMasquees)
    AjouterParametre(L, CreerParametreCardinal(LColonnes, u"COLSMASQ"), N);
  // Each member adds its own named parameter only when it differs. If the date alone changed, the
  // command holds DATERECUP and N is 1.
  if (AValeur.DateRecup != FPreferences.DateRecup)
    AjouterParametre(L, CreerParametreDateTime(AValeur.DateRecup, u"DATERECUP"), N);
  ModifierGroupe(cOperationPreferences, L, N, 1, [&] { FPreferences = AValeur; });
}

void TParametresPrevisionnel::SetAffecterServicesSansDiscipline(Boolean AValeur) {
  ModifierValeur(FAffecterServicesSansDiscipline, AValeur, 1, &CreerParametreBooleen);
}
void TParametresPrevisionnel::SetTenirCompteIndisposRepartition(Boolean AValeur) {
  ModifierValeur(FTenirCompteIndisposRepartition, AValeur, 2, &CreerParametreBooleen);
}

// Durations compare with their tolerance; the command holds the Real given.
void TParametresPrevisionnel::ModifierDuree(TypeDuree& AChamp, Double AValeur, Integer AOperation) {
  const TypeDuree LValeur = TypeDuree::Creer(AValeur);
  // The comparison is with the stored duration, so a change within the tolerance is dropped and
  // the old value stays; repeated small changes take effect once their total distance from it
  // exceeds the tolerance.
  if (LValeur == AChamp) return;
  const TParametresModification L{CreerParametreReal(AValeur, String())};
  // AChamp is a reference to the total chosen by the caller, so the callback updates the right
  // field for either operation.
  ModifierGroupe(AOperation, L, 1, 1, [&] { AChamp = LValeur; });
}
void TParametresPrevisionnel::SetTotalDGH(Double AValeur) { ModifierDuree(FTotalDGH, AValeur, 3); }
void TParametresPrevisionnel::SetTotalHS(Double AValeur) { ModifierDuree(FTotalHS, AValeur, 4); }

void TParametresPrevisionnel::SetNombreElevesParClasseParDefaut(Cardinal AValeur) {
  ModifierValeur(FNombreElevesParClasseParDefaut, AValeur, 5, &CreerParametreCardinal);
}
void TParametresPrevisionnel::SetNombreElevesParGroupeParDefaut(Cardinal AValeur) {
  ModifierValeur(FNombreElevesParGroupeParDefaut, AValeur, 6, &CreerParametreCardinal);
}

namespace {
// The cast is unchecked: A must be a TParametresPrevisionnel, which holds as long as this table is
// handed out only by that class.
TParametresPrevisionnel& PrevisionnelRejoue(TParametresBase& A) { return static_cast<TParametresPrevisionnel&>(A); }

const TOperationParametresBase cOperationsPrevisionnel[] = {
    {TParametresPrevisionnel::cOperationPreferences,
     [](TParametresBase& A, const TDictionnaireParametres& P) {
       // Begins with the current preferences, because a name absent from the command means that
       // the member did not change.
       TypePreferencesPrevisionnel L = PrevisionnelRejoue(A).GetPreferences();
       P.TryGetBoolean(u"CALCLASSE", L.CalculParClassePrev);
       Cardinal LColonnes = 0;
       // Tests presence, not the value: 0 is a valid empty set that shows every column again,
       // whereas a missing COLSMASQ keeps the present set. CardinalEnEnsemble raises on unknown
       // bits before the setter is reached.
       if (P.TryGetCardinal(u"COLSMASQ", LColonnes)) L.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(LColonnes);
       P.TryGetDateTime(u"DATERECUP", L.DateRecup);
       PrevisionnelRejoue(A).SetPreferences(L);
     }},
    {1, &RejouerValeur<&TParametresPrevisionnel::SetAffecterServicesSansDiscipline, &TDictionnaireParametres::GetBoolean>},
    {2, &RejouerValeur<&TParametresPrevisionnel::SetTenirCompteIndisposRepartition, &TDictionnaireParametres::GetBoolean>},
    {3, &RejouerValeur<&TParametresPrevisionnel::SetTotalDGH, &TDictionnaireParametres::GetReal>},
    {4, &RejouerValeur<&TParametresPrevisionnel::SetTotalHS, &TDictionnaireParametres::GetReal>},
    {5, &RejouerValeur<&TParametresPrevisionnel::SetNombreElevesParClasseParDefaut, &TDictionnaireParametres::GetCardinal>},
    {6, &RejouerValeur<&TParametresPrevisionnel::SetNombreElevesParGroupeParDefaut, &TDictionnaireParametres::GetCardinal>},
};
}  // namespace

std::span<const TOperationParametresBase> TParametresPrevisionnel::GetOperations() const { return cOperationsPrevisionnel; }

QV_FABRIQUE_PARAMETRES_VLT(TParametresPrevisionnel)

}  // namespace qv
