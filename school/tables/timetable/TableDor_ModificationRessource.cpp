/*
 * Looks up change records through the (genre, resource, kind) index: the full key gives one
 * record, its first two fields give a resource's records. GenreRessourceExDeGenre turns a
 * timetable genre into the extended genre these keys take.
 */
#include "school/tables/timetable/TableDor_ModificationRessource.h"

#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

Cardinal TXiModificationRessource::ChercherModification(TypeGenreRessourceEx AGenre, Cardinal ARessource,
                                                        TypeGenreModificationRessource AGenreModification) const {
  TypeModificationRessource LCle{};
  LCle.GenreRessourceEx = AGenre;
  LCle.NumeroRessource = ARessource;
  LCle.GenreModification = AGenreModification;
  return NumeroDeCle(FIndexRessource, LCle);
}

TCardinalDynArray TXiModificationRessource::NumerosModificationsDeRessource(Cardinal ARessource,
                                                                           TypeGenreRessourceEx AGenre) const {
  TypeModificationRessource LCle{};
  LCle.GenreRessourceEx = AGenre;
  LCle.NumeroRessource = ARessource;
  // The 2 limits the match to genre and resource; GenreModification keeps its initial value in the
  // key and is not compared.
  return ListeNumerosDeCle(FIndexRessource, LCle, 2);
}

TypeGenreRessourceEx TXiModificationRessource::GenreRessourceExDeGenre(TypeGenreRessource AGenre) noexcept {
  // The mask drops the higher bits, so 0x81 and 1 both give 1, and it leaves no negative value, so
  // one upper bound is enough. The cast relies on both enums numbering the genres up to SalleEx
  // alike.
  const Integer L = static_cast<Integer>(AGenre) & 0x7F;
  return L <= static_cast<Integer>(SalleEx) ? static_cast<TypeGenreRessourceEx>(L) : InvalideEx;
}

}  // namespace qv
