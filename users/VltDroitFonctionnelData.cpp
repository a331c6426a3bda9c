/*
 * Keeps a category's list of functional rights, each with its label, level, parent, dependants,
 * value and activation, and answers queries on them by name. Rights are declared first through
 * AjouterDroit; ActualiserDroitDeLaCategorie then takes a group's record and works out which
 * rights can be changed from the values of their parents. The queries all go through one search by
 * name, and an unknown name gets a neutral answer instead of an error.
 */
#include "users/VltDroitFonctionnelData.h"

#include <algorithm>

#include "core/base/Chaines.h"

namespace qv {

// A right's value is either a Boolean or a week count; a count is true as soon as it is not zero,
// so 0 gives false and 3 gives true.
bool ValeurDroitEnBooleen(const TypeValeurDroit& AValeur) noexcept {
  if (const bool* B = std::get_if<bool>(&AValeur)) return *B;
  return std::get<Cardinal>(AValeur) != 0;
}

TCategorieDroitsFonctionnels::TCategorieDroitsFonctionnels(Cardinal ANumeroGroupeSelectionne)
    : FNumeroGroupeSelectionne(ANumeroGroupeSelectionne) {}

TCategorieDroitsFonctionnels::~TCategorieDroitsFonctionnels() = default;

bool TCategorieDroitsFonctionnels::EstDroitVerrouille(StringView) const { return false; }

// Linear search ignoring case, nullptr when no name matches. The list holds pointers to the
// rights, so a result stays valid when later declarations make the list grow.
TCategorieDroitsFonctionnels::TDroitFonctionnel* TCategorieDroitsFonctionnels::ChercherDroit(StringView ANomDroit) {
  for (const auto& D : FListeDroitsFonctionnels)
    if (ComparerChainesSansCasse(D->FNomDroit, ANomDroit) == 0) return D.get();
  return nullptr;
}

const TCategorieDroitsFonctionnels::TDroitFonctionnel* TCategorieDroitsFonctionnels::GetDroit(
    StringView ANomDroit) const {
  // The cast only shares the search, which changes nothing; the result is const again for the
  // caller.
  return const_cast<TCategorieDroitsFonctionnels*>(this)->ChercherDroit(ANomDroit);
}

void TCategorieDroitsFonctionnels::AjouterDroit(StringView ANomDroit, StringView ALibelle, Integer ANiveau,
                                                bool AVisibilite, const TypeListeString& ADescendance,
                                                StringView ANomPere, TypeDroitFonct ATypeDroit) {
  TDroitFonctionnel* D = ChercherDroit(ANomDroit);
  // A name already declared is overwritten in place: it keeps its position in the list, but its
  // value and activation start afresh.
  if (!D) D = FListeDroitsFonctionnels.emplace_back(std::make_unique<TDroitFonctionnel>()).get();
  D->FNomDroit = String(ANomDroit);
  D->FLibelle = String(ALibelle);
  D->FNiveau = ANiveau;
  D->FVisibilite = AVisibilite;
  D->FActivation = true;
  D->FValeur = false;
  D->FNomPere = String(ANomPere);
  D->FTypeDroit = ATypeDroit;
  D->FDescendance = ADescendance;
}

void TCategorieDroitsFonctionnels::AjouterDroitSansDescendance(StringView ANomDroit, StringView ALibelle,
                                                               Integer ANiveau, bool AVisibilite, StringView ANomPere,
                                                               TypeDroitFonct ATypeDroit) {
  AjouterDroit(ANomDroit, ALibelle, ANiveau, AVisibilite, TypeListeString(), ANomPere, ATypeDroit);
}

void TCategorieDroitsFonctionnels::ActualiserDroitDeLaCategorie(const TypeDroitsFonctionnels& ADroits) {
  // The values must come first, since the loop derives each activation from the parent's value.
  ActualiserValeurDroits(ADroits);
  for (const auto& D : FListeDroitsFonctionnels) {
    if (D->FNomPere.empty()) continue;
    // A parent name that matches no declared right leaves the dependant inactive.
    const TDroitFonctionnel* Pere = GetDroit(D->FNomPere);
    // A parent that cannot be changed itself (an unchecked ancestor above it) leaves its
    // dependants inactive too: parents come before their dependants in declaration order.
    D->FActivation = Pere && Pere->FActivation && ValeurDroitEnBooleen(Pere->FValeur);
  }
}

// Hidden rights are not counted here, whereas GetNomDroitFromIndex indexes the whole list, hidden
// ones included.
Integer TCategorieDroitsFonctionnels::GetNombreDroitsDeType(TypeDroitFonct ATypeDroit) const noexcept {
  return static_cast<Integer>(std::count_if(FListeDroitsFonctionnels.begin(), FListeDroitsFonctionnels.end(),
                                            [&](const auto& D) { return D->FVisibilite && D->FTypeDroit == ATypeDroit; }));
}

String TCategorieDroitsFonctionnels::GetNomDroitFromIndex(Integer AIndex) const {
  if (AIndex < 0 || AIndex >= GetNombreDroitsTotal()) return String();
  return FListeDroitsFonctionnels[static_cast<size_t>(AIndex)]->FNomDroit;
}

String TCategorieDroitsFonctionnels::GetLibelleDroit(StringView ANomDroit) const {
  const TDroitFonctionnel* D = GetDroit(ANomDroit);
  return D ? D->FLibelle : String();
}

bool TCategorieDroitsFonctionnels::GetVisibiliteDroit(StringView ANomDroit) const {
  const TDroitFonctionnel* D = GetDroit(ANomDroit);
  return D && D->FVisibilite;
}

bool TCategorieDroitsFonctionnels::GetActivationDroit(StringView ANomDroit) const {
  const TDroitFonctionnel* D = GetDroit(ANomDroit);
  return D && D->FActivation;
}

TypeDroitFonct TCategorieDroitsFonctionnels::GetTypeDroit(StringView ANomDroit) const {
  const TDroitFonctionnel* D = GetDroit(ANomDroit);
  return D ? D->FTypeDroit : tdf_Boolean;
}

TypeValeurDroit TCategorieDroitsFonctionnels::GetValeurDroit(StringView ANomDroit) const {
  const TDroitFonctionnel* D = GetDroit(ANomDroit);
  return D ? D->FValeur : TypeValeurDroit(false);
}

void TCategorieDroitsFonctionnels::SetValeurDroit(StringView ANomDroit, const TypeValeurDroit& AValeur) {
  // Only the value changes: the activation of dependants stays as it was until
  // ActualiserDroitDeLaCategorie runs again.
  if (TDroitFonctionnel* D = ChercherDroit(ANomDroit)) D->FValeur = AValeur;
}

void TCategorieDroitsFonctionnels::GetDescendanceDroit(StringView ANomDroit, TypeListeString& ADescendance) const {
  // Emptied first, so an unknown name yields an empty list and not the caller's previous content.
  ADescendance.Initialiser();
  if (const TDroitFonctionnel* D = GetDroit(ANomDroit)) ADescendance.AjouterListe(D->FDescendance);
}

Integer TCategorieDroitsFonctionnels::GetDecalageDroit(StringView ANomDroit) const {
  const TDroitFonctionnel* D = GetDroit(ANomDroit);
  if (!D || D->FNiveau < 1 || D->FNiveau > 4) return 0;
  // Levels 1 to 4 give 5, 25, 45 and 65; any other level gives 0.
  return 5 + 20 * (D->FNiveau - 1);
}

}  // namespace qv
