/*
 * Looks up homework entries, category labels and lesson contents through the indexes or article
 * reads of three tables. Searches fill a blank record with the wanted fields and pass it as the
 * key, while reads by number fall back to an empty label or false.
 */
#include "school/tables/teaching/TableDor_CahierDeTexte.h"

#include "school/tables/lists/TableDor_OriginePredefinie.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {

TCardinalDynArray TXiCahierDeTexte::NumerosCahiersDeTexteDeCours(Cardinal ANumeroCours) const {
  return ListeNumerosDeChamp(FIndexCoursDomaine, &TypeCahierDeTexte::NumeroCours, ANumeroCours);
}

Cardinal TXiCahierDeTexte::ChercherParCoursEtDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine) const {
  TypeCahierDeTexte LCle{};
  LCle.NumeroCours = ANumeroCours;
  LCle.Domaine = ADomaine;
  return NumeroDeCle(FIndexCoursDomaine, LCle);
}

bool TXiCahierDeTexte::DomaineIntersecte(Cardinal ANumero, const TypeDomaine& ADomaine) const {
  TypeCahierDeTexte L;
  // The weeks are bit masks: 0110 and 0100 share 0100, so they meet; 0110 and 1001 share nothing.
  // The read comes first because L means nothing for a missing entry.
  return LireArticle(ANumero, L) && (L.Domaine.ValeurMasquee() & ADomaine.ValeurMasquee()) != 0;
}

String TXiCategorieCahierDeTexte::GetLibelle(Cardinal ANumero) const {
  TypeCategorieCahierDeTexte L;
  return LireArticle(ANumero, L) ? L.Libelle : String();
}

TypeOrigineCreationCategorieCahierDeTexte TXiCategorieCahierDeTexte::OrigineDeLibelle(StringView ALibelle) {
  // The helper's number is cast as it stands, so the labels must stay in the enumeration's order.
  return static_cast<TypeOrigineCreationCategorieCahierDeTexte>(
      OrigineDeLibelleFrancais(ALibelle, {u"Cours", u"Correction", u"Devoir sur Table", u"Interrogation orale",
                                          u"Travaux dirigés", u"Travaux pratiques"}));
}

TCardinalDynArray TXiContenuDeCours::NumerosContenusDeCategorie(Cardinal ANumeroCategorie) const {
  return ListeNumerosDeChamp(FIndexCategorie, &TypeContenuDeCours::NumeroCategorie, ANumeroCategorie);
}

}  // namespace qv
