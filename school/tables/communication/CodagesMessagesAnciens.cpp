/*
 * Converts older numeric codes into the present recipient kinds and visibility options. An unknown
 * code raises no error but takes a default.
 */
#include "school/tables/communication/CodagesMessagesAnciens.h"

#include <iterator>

namespace qv {

// Codes 3 and 4 both become GIM_Personnel, so the original code cannot be recovered. 0 and values
// above 7 give GIM_Professeur.
TypeGenreIndividuMessage GenreIndividuDeHuitValeurs(Integer AValeur) {
  switch (AValeur) {
    case 1: return GIM_Responsable;
    case 2: return GIM_Eleve;
    case 3:
    case 4: return GIM_Personnel;
    case 5: return GIM_MaitreDeStage;
    case 6: return GIM_IPR;
    case 7: return GIM_RespEntreprise;
    default: return GIM_Professeur;
  }
}

TypeGenreIndividuMessage GenreDeDestinataireCourrierKRT(Byte AGenre) {
  static constexpr TypeGenreIndividuMessage Genres[] = {GIM_Professeur, GIM_Responsable, GIM_Eleve};
  return AGenre < std::size(Genres) ? Genres[AGenre] : GIM_Professeur;
}

// Whole values are matched, not separate bits: 25 gives 12, while 24 is not listed and gives 0.
Cardinal OptionsVisibiliteLettreTypeKRT(Integer AOptions) {
  switch (AOptions) {
    case 4: return 2;
    case 25: return 12;
    case 34: return 20;
    case 36: return 32;
    case 45: return 36;
    case 53: return 41;
    case 70: return 52;
    default: return 0;
  }
}

}  // namespace qv
