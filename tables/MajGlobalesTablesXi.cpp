/*
 * Registration appends entries to one list, and an update walks that list in order, writing
 * through the untyped pointers it holds. Updating or reading the list first triggers the one-time
 * declaration.
 */
#include "tables/MajGlobalesTablesXi.h"

#include "core/base/Verification.h"

#include "core/base/Exception.h"
#include "tables/BaseXi.h"

namespace qv {

void TMajGlobalesTablesXi::DeclarerGlobales() {}

void TMajGlobalesTablesXi::Declarer() {
  if (FDeclarees) return;
  // Set before the call, so a DeclarerGlobales that reads Globales() does not recurse.
  FDeclarees = true;
  DeclarerGlobales();
}

const std::vector<TypeGlobaleXi>& TMajGlobalesTablesXi::Globales() {
  Declarer();
  return FGlobales;
}

void TMajGlobalesTablesXi::AjouterGlobale(Integer AInfos, TBaseXi** APointeur) {
  // Negative values are reserved: -1 and -2 mark arrays in Infos.
  if (AInfos < 0) LeverErreurEtendue();
  FGlobales.push_back({AInfos, nullptr, APointeur, 1});
}

// Only the address and length are kept, so the array must outlive its entry's use.
void TMajGlobalesTablesXi::AjouterTableauBases(std::span<TBaseXi*> ATableau) {
  FGlobales.push_back({-2, nullptr, ATableau.data(), ATableau.size()});
}

void TMajGlobalesTablesXi::AjouterTableauTables(const TClasse& AClasseXi, std::span<TXiClientServeur_*> ATableau) {
  FGlobales.push_back({-1, &AClasseXi, ATableau.data(), ATableau.size()});
}

void TMajGlobalesTablesXi::MettreAJour(Integer ANumero, TBaseXi* ABase) {
  Declarer();
  for (const TypeGlobaleXi& G : FGlobales) {
    if (G.Infos >= 0) {
      if (ANumero == G.Infos) *static_cast<TBaseXi**>(G.Pointeur) = ABase;
      continue;
    }
    // With 4 elements, number 3 is written and 4 leaves the array untouched.
    const bool LDansTableau = ANumero >= 0 && static_cast<size_t>(ANumero) < G.Nombre;
    QV_DCHECK(LDansTableau && "a base number outside a registered array");
    if (!LDansTableau) continue;
    if (G.Infos == -2) {
      static_cast<TBaseXi**>(G.Pointeur)[ANumero] = ABase;
    } else if (G.Infos == -1) {
      static_cast<TXiClientServeur_**>(G.Pointeur)[ANumero] =
          ABase && G.ClasseXi ? ABase->ChercherTable(*G.ClasseXi) : nullptr;
    }
  }
}

}  // namespace qv
