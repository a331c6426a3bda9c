/*
 * Looks up the publication rows of one resource by filling a key with its number and extended kind
 * and searching the resource index.
 */
#include "school/tables/timetable/TableDor_Publication.h"

#include "school/tables/contacts/TableDor_Responsable.h"
#include "school/tables/core/TableDor_Calendrier.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Groupe.h"
#include "school/tables/core/TableDor_PartieDeClasse.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

TCardinalDynArray TXiPublication::GetListeNumerosParRessource(Cardinal ANumeroRessource,
                                                             TypeGenreRessourceEx AGenre) const {
  TypePublication LCle{};
  LCle.NumeroRessource = ANumeroRessource;
  LCle.GenreRessourceEx = AGenre;
  // Both key fields are compared, so a resource of another kind with the same number does not
  // bring its rows in.
  return ListeNumerosDeCle(FIndexRessource, LCle, 2);
}

}  // namespace qv
