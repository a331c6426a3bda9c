/*
 * Finds course labels through the reason and origin indexes and reads their texts from the record
 * found. A failed lookup gives 0 and the text methods give an empty string for a label they can't
 * read, so the built-in variants chain the two without a test of their own. Deletion depends on a
 * set of protected numbers that ProtegerContreSuppression fills and EstSupprimable consults.
 */
#include "school/tables/timetable/TableDor_EtiquetteCours.h"

#include "school/tables/timetable/Type_RessourcesParGenre.h"
#include "tables/XiObj.h"

namespace qv {

TXiEtiquetteCours::TXiEtiquetteCours() : FProteges(new TEnsembleNumerosArticles(this)) {}

bool TXiEtiquetteCours::EstSupprimable(Cardinal ANumero) { return !EstProtege(ANumero); }

Cardinal TXiEtiquetteCours::ChercherParRaison(StringView ARaison) const {
  return NumeroDeChamp(FIndexRaison, &TypeEtiquetteCours::Raison, String(ARaison));
}

Cardinal TXiEtiquetteCours::ChercherParRaisonApprochee(StringView ARaison, bool ATolerant) const {
  if (!ATolerant) return ChercherParRaison(ARaison);
  return ChercherTexteSansCasseNiAccents(FIndexRaison, &TypeEtiquetteCours::Raison, ARaison);
}

Cardinal TXiEtiquetteCours::ChercherEtiquettePredefinie(TypeOrigineCreationEtiquetteCours AOrigine) const {
  // Users' labels may share this origin, so it names no single label and the index is not asked.
  if (AOrigine == OCEC_Utilisateur) return 0;
  return NumeroEtiquettePredefinie(AOrigine);
}

Cardinal TXiEtiquetteCours::NumeroEtiquettePredefinie(TypeOrigineCreationEtiquetteCours AOrigine) const {
  TypeEtiquetteCours LCle{};
  LCle.OrigineCreation = AOrigine;
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

String TXiEtiquetteCours::RaisonDe(Cardinal ANumero) const {
  TypeEtiquetteCours L;
  return LireArticle(ANumero, L) ? L.Raison : String();
}

String TXiEtiquetteCours::LibelleDeGenre(Cardinal ANumero, TypeGenreRessource AGenre) const {
  TypeEtiquetteCours L;
  // The genre is tested first because it is used below as a subscript of Libelles.
  if (!EstGenreRessource(AGenre) || !LireArticle(ANumero, L)) return String();
  return L.Libelles[AGenre];
}

String TXiEtiquetteCours::RaisonPredefinie(TypeOrigineCreationEtiquetteCours AOrigine) const {
  return RaisonDe(ChercherEtiquettePredefinie(AOrigine));
}

String TXiEtiquetteCours::LibellePredefiniDeGenre(TypeOrigineCreationEtiquetteCours AOrigine,
                                                   TypeGenreRessource AGenre) const {
  return LibelleDeGenre(ChercherEtiquettePredefinie(AOrigine), AGenre);
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::OrigineDeMotif(Integer AGenre) noexcept {
  // Higher bits are dropped: 0x83 gives 3 and so the third origin, while 0x85 gives 5 and falls to
  // OCEC_Pre_ATraiter. The cast needs the enum's values 1 to 4 to stay in step with the motive
  // statuses.
  const Integer L = AGenre & 0x7F;
  if (L >= 1 && L <= 4) return static_cast<TypeOrigineCreationEtiquetteCours>(L);
  return OCEC_Pre_ATraiter;
}

void TXiEtiquetteCours::ProtegerContreSuppression(Cardinal ANumero) { FProteges->Add(ANumero); }

bool TXiEtiquetteCours::EstProtege(Cardinal ANumero) const { return FProteges->Contains(ANumero); }

}  // namespace qv
