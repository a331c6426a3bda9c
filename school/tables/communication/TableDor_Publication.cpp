#include "school/tables/communication/TableDor_Publication.h"

#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

TCardinalDynArray TXiPublication::GetListeNumerosParRessource(Cardinal ANumeroRessource,
                                                             TypeGenreRessourceEx AGenre) const {
  TypePublication LCle{};
  LCle.NumeroRessource = ANumeroRessource;
  LCle.GenreRessourceEx = AGenre;
  return ListeNumerosDeCle(FIndexRessource, LCle, 2);
}

}  // namespace qv
