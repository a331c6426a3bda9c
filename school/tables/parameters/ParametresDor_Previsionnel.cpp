/*
 * Stores the forecast preferences and the two hour totals, and turns each change into a command.
 * SetPreferences sends the changed fields by name, while the totals share ModifierDuree, which
 * sends one unnamed Real. Replays read those same names and go back through the public setters, so
 * they meet the same checks and comparisons as a caller.
 */
#include "school/tables/parameters/ParametresDor_Previsionnel.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/parameters/AideParametresVlt.h"

#include "core/base/Exception.h"
#include "tables/DictionnaireParametres.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresPrevisionnel, TParametresBase)

namespace {
// The bits of the three columns.
constexpr Cardinal cMasqueColonnes = 0x7;
}  // namespace

Cardinal TMethodesOptionsColService::EnsembleEnCardinal(const TypeOptionsColService& AEnsemble) {
  return AEnsemble.FOctets[0];
}

TypeOptionsColService TMethodesOptionsColService::CardinalEnEnsemble(Cardinal AValeur) {
  // Tests the whole Cardinal before it is narrowed to a byte: 5 passes, 8 raises, and 0x100, which
  // the cast would turn into an empty set, raises too.
  if ((AValeur & ~cMasqueColonnes) != 0) LeverErreurEtendue();
  TypeOptionsColService L;
  L.FOctets[0] = static_cast<Byte>(AValeur);
  return L;
}

void TParametresPrevisionnel::SetPreferences(const TypePreferencesPrevisionnel& AValeur) {
  const Cardinal LColonnes = TMethodesOptionsColService::EnsembleEnCardinal(AValeur.ColsMasquees);
  // Refuses stray bits before anything is stored or sent, so a COLSMASQ value written here is one
  // that CardinalEnEnsemble accepts on replay.
  if ((LColonnes & ~cMasqueColonnes) != 0) LeverErreurEtendue();
  TParametresModification L;
  Integer N = 0;
  if (AValeur.CalculParClassePrev != FPreferences.CalculParClassePrev)
    AjouterParametre(L, CreerParametreBooleen(AValeur.CalculParClassePrev, u"CALCLASSE"), N);
  if (AValeur.ColsMasquees != FPreferences.ColsMasquees)
    AjouterParametre(L, CreerParametreCardinal(LColonnes, u"COLSMASQ"), N);
  if (AValeur.DateRecup != FPreferences.DateRecup)
    AjouterParametre(L, CreerParametreDateTime(AValeur.DateRecup, u"DATERECUP"), N);
  // N counts the parameters added above, from 0 to 3. The whole record is assigned, since the
  // fields left out of the command are equal already.
  ModifierGroupe(cOperationPreferences, L, N, 1, [&] { FPreferences = AValeur; });
}

// Durations compare with their tolerance; the command holds the Real given.
void TParametresPrevisionnel::ModifierDuree(TypeDuree& AChamp, Double AValeur, Integer AOperation) {
  // Converts first, so the comparison is between two durations. A value within the tolerance of
  // the stored one changes nothing and sends nothing.
  const TypeDuree LValeur = TypeDuree::Creer(AValeur);
  if (LValeur == AChamp) return;
  const TParametresModification L{CreerParametreReal(AValeur, String())};
  ModifierGroupe(AOperation, L, 1, 1, [&] { AChamp = LValeur; });
}
// The operation number is passed in, 3 for this total and 4 for the next, so one body serves both
// with distinct commands.
void TParametresPrevisionnel::SetTotalDGH(Double AValeur) { ModifierDuree(FTotalDGH, AValeur, 3); }
void TParametresPrevisionnel::SetTotalHS(Double AValeur) { ModifierDuree(FTotalHS, AValeur, 4); }

void TParametresPrevisionnel::RejouerPreferences(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  auto& LObjet = static_cast<TParametresPrevisionnel&>(AObjet);
  // Works on a copy of the current preferences: a name missing from the command keeps its value,
  // and nothing reaches the object before SetPreferences.
  TypePreferencesPrevisionnel L = LObjet.GetPreferences();
  AParametres.TryGetBoolean(u"CALCLASSE", L.CalculParClassePrev);
  Cardinal LColonnes = 0;
  // The columns pass through a separate Cardinal because they need checking; a bad mask raises
  // here, before any field of the command is stored.
  if (AParametres.TryGetCardinal(u"COLSMASQ", LColonnes)) L.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(LColonnes);
  AParametres.TryGetDateTime(u"DATERECUP", L.DateRecup);
  LObjet.SetPreferences(L);
}
void TParametresPrevisionnel::RejouerTotalDGH(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  static_cast<TParametresPrevisionnel&>(AObjet).SetTotalDGH(AParametres.GetReal(String()));
}
void TParametresPrevisionnel::RejouerTotalHS(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  static_cast<TParametresPrevisionnel&>(AObjet).SetTotalHS(AParametres.GetReal(String()));
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresPrevisionnel)

}  // namespace qv
