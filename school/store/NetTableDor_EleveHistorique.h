// The former students' stored layout (stored name "ELEVEHISTORIQUE", table TXiEleveHistorique, in
// the single file) and its instantiator. The table appears at 20.0.0.0 in the bases of kind 1,
// at 16.0.0.0 in those of kind 2 and at 12.0.0.0 in those of kind 3, in every version otherwise.
//
// TypeNetEleveHistorique is the record itself (24 bytes; a string counts 4 bytes):
//
//    0 Ident  4 Nom  8 Prenom  12 DateDeNaissance  20 NumeroNational
#pragma once

#include "school/stored/NetBaseDor.h"
#include "school/tables/TableDor_EleveHistorique.h"
#include "store/NetXiDor.h"

namespace qv {

using TNetEleveHistorique = TNetXiDorType<TypeEleveHistorique>;

class TInstanciateurEleveHistorique : public TClasseNonInstanciable {
 public:
  // Registers "ELEVEHISTORIQUE".
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
