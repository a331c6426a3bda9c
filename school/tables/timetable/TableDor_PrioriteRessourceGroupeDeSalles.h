// The priorities of resources on room groups. The record, TXiPrioriteRessourceGroupeDeSalles_Base
// with its indexes, references, the refused default room and a group's lookup come from
// TableDor_PrioriteRessourceGroupeDeSalles.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.schema.h"

namespace qv {

class TXiPrioriteRessourceGroupeDeSalles : public TXiPrioriteRessourceGroupeDeSalles_Base {
  QV_CLASSE(TXiPrioriteRessourceGroupeDeSalles)
 public:
  using TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base;

  // A new priority is a class's, on no group yet.
  void InitialiserContenu(TypePrioriteRessourceGroupeDeSalles& AEnregistrement) override {
    AEnregistrement = TypePrioriteRessourceGroupeDeSalles{};
    AEnregistrement.GenreRessource = TypeGenreRessource::Classe;
  }

  // The resource's priorities, by ascending row.
  TCardinalDynArray PrioritesDeRessource(Cardinal ANumeroRessource, TypeGenreRessource AGenre) const {
    TypePrioriteRessourceGroupeDeSalles LCle{};
    LCle.GenreRessource = AGenre;
    LCle.NumeroRessource = ANumeroRessource;
    return ListeNumerosDeCle(FIndexRessource, LCle);
  }
};

}  // namespace qv
