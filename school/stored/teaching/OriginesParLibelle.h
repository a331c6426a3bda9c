// What the stored reference lists with built-in rows share (course labels, modalities, modes,
// homework models): an older record's origin told from its label or code, and a built-in row's
// origin set in memory on a read-only base.
//
//   AXi.OrigineCreation = OrigineDeTexte(AXi.Libelle, {{u"MI-TMPS", OCMS_Pre_MiTemps}}, OCMS_Utilisateur);
#pragma once

#include <initializer_list>
#include <utility>

#include "core/base/Collation.h"
#include "core/base/Types.h"

namespace qv {

// The origin paired with the first text equal to ATexte ignoring case (accents and blanks count);
// AParDefaut when none is.
template <class O>
O OrigineDeTexte(StringView ATexte, std::initializer_list<std::pair<const char16_t*, O>> ATextes, O AParDefaut) {
  for (const auto& [Texte, Origine] : ATextes)
    if (ComparerTextes(ATexte, Texte, TypeSensibiliteTexte::STX_SansCasse) == 0) return Origine;
  return AParDefaut;
}

// A row found by its label on a read-only base takes the row's origin in memory only: no change
// is recorded, the base file keeps the user's origin.
template <class TTable, class O>
void AdopterOrigineEnMemoire(TTable& ATable, Cardinal ANumero, O AOrigine) {
  if (ANumero == 0) return;
  auto Article = ATable.Lire(ANumero);
  if (Article.OrigineCreation == AOrigine) return;
  Article.OrigineCreation = AOrigine;
  ATable.ModifierArticleSansControle(ANumero, Article);
}

}  // namespace qv
