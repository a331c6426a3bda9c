/*
 * Finds kinds of internship by label, translates between built-in labels and origins, and changes
 * the table's own state, made of the protected kinds and the default kind.
 */
#include "school/tables/life/TableDor_TypeDeStage.h"

#include <iterator>

#include "core/base/Collation.h"

namespace qv {

namespace {
// The built-in labels, in the order of their origins (from OCTDS_Pre_DomaineProfessionnel).
constexpr const char16_t* cLibellesPredefinis[] = {u"Domaine professionnel", u"Ouvrier", u"En entreprise"};
// An origin is its label's place plus one, so a label added or removed without its origin stops
// the build here.
static_assert(std::size(cLibellesPredefinis) == OCTDS_Pre_EnEntreprise);

// The label without the characters below 33 at either end.
StringView SansBlancs(StringView ALibelle) {
  while (!ALibelle.empty() && ALibelle.front() < 33) ALibelle.remove_prefix(1);
  while (!ALibelle.empty() && ALibelle.back() < 33) ALibelle.remove_suffix(1);
  // Still a view on the caller's characters, valid only as long as they are.
  return ALibelle;
}
}  // namespace

void TXiTypeDeStage::Vider() {
  TXiTypeDeStage_Base::Vider();
  FPropre = {};
}

Cardinal TXiTypeDeStage::GetNumeroParLibelle(const String& ALibelle, bool ASansCasseNiAccents) const {
  if (!ASansCasseNiAccents) return NumeroDeChamp(FIndexLibelle, &TypeTypeDeStage::Libelle, ALibelle);
  return ChercherTexteSansCasseNiAccents(FIndexLibelle, &TypeTypeDeStage::Libelle, ALibelle);
}

TypeOrigineCreationTypeDeStage TXiTypeDeStage::OrigineDeLibelle(StringView ALibelle) {
  const StringView Libelle = SansBlancs(ALibelle);
  // "ouvrier" between spaces matches at place 1 and gives origin 2.
  for (size_t I = 0; I < std::size(cLibellesPredefinis); ++I)
    if (TextesEgaux(Libelle, cLibellesPredefinis[I], STX_SansCasse))
      return static_cast<TypeOrigineCreationTypeDeStage>(I + 1);
  return OCTDS_Utilisateur;
}

String TXiTypeDeStage::LibelleDOrigine(TypeOrigineCreationTypeDeStage AOrigine) {
  // Both tests keep the index below within the array: origin 3 reads place 2, the last one.
  if (AOrigine == OCTDS_Utilisateur || AOrigine > OCTDS_Pre_EnEntreprise) return String();
  return cLibellesPredefinis[AOrigine - 1];
}

void TXiTypeDeStage::AjouterArticleProtege(Cardinal ANumero) {
  // A kind already protected changes nothing, so no pending level is opened for it; otherwise the
  // level is opened before the set changes.
  if (FPropre.Proteges.Contient(ANumero)) return;
  OuvrirNiveauEnAttente();
  FPropre.Proteges.Ajouter(ANumero);
}

void TXiTypeDeStage::SetNumeroTypeParDefaut(Cardinal ANumero) { ChangerEtatPropre(*this, FPropre.ParDefaut, ANumero); }

}  // namespace qv
