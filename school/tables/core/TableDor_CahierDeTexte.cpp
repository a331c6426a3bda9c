#include "school/tables/core/TableDor_CahierDeTexte.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/tables/core/TableDor_Cours.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiCahierDeTexte, TXiCahierDeTexte_Base)
QV_DEFINIR_CLASSE(TXiCategorieCahierDeTexte, TXiCategorieCahierDeTexte_Base)
QV_DEFINIR_CLASSE(TXiContenuDeCours, TXiContenuDeCours_Base)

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
  return LireArticle(ANumero, L) && (L.Domaine.ValeurMasquee() & ADomaine.ValeurMasquee()) != 0;
}

String TXiCategorieCahierDeTexte::GetLibelle(Cardinal ANumero) const {
  TypeCategorieCahierDeTexte L;
  return LireArticle(ANumero, L) ? L.Libelle : String();
}

TypeOrigineCreationCategorieCahierDeTexte TXiCategorieCahierDeTexte::OrigineDeLibelle(StringView ALibelle) {
  static const struct {
    const char16_t* FLibelle;
    TypeOrigineCreationCategorieCahierDeTexte FOrigine;
  } cLibelles[] = {{u"Cours", OCCCDT_Pre_Cours},
                   {u"Correction", OCCCDT_Pre_Correction},
                   {u"Devoir sur Table", OCCCDT_Pre_Devoir},
                   {u"Interrogation orale", OCCCDT_Pre_Interro},
                   {u"Travaux dirigés", OCCCDT_Pre_TD},
                   {u"Travaux pratiques", OCCCDT_Pre_TP}};
  const StringView LLibelle = Trim(ALibelle);
  for (const auto& L : cLibelles)
    if (TextesEgaux(LLibelle, L.FLibelle, STX_SansCasse)) return L.FOrigine;
  return OCCCDT_Utilisateur;
}

TCardinalDynArray TXiContenuDeCours::NumerosContenusDeCategorie(Cardinal ANumeroCategorie) const {
  return ListeNumerosDeChamp(FIndexCategorie, &TypeContenuDeCours::NumeroCategorie, ANumeroCategorie);
}

QV_FABRIQUE_TABLE_VLT(TXiCategorieCahierDeTexte)
QV_FABRIQUE_TABLE_VLT(TXiContenuDeCours)
QV_FABRIQUE_TABLE_VLT(TXiCahierDeTexte)

}  // namespace qv
