/*
 * Reads a group's name through its table and has the base build and keep the query object.
 */
#include "school/tables/timetable/RequetesVisu_GroupeGEP.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"

namespace qv {

void TRequetesVisuGroupeGEP::StrGroupeGEP(Cardinal ANumero, String& ATexte) const {
  // Cleared before the read, so the text is empty even when GetArticle raises.
  ATexte.clear();
  if (ANumero == 0) return;
  ATexte = FGroupesGEP->GetArticle(ANumero, gaException)->FContenu.Nom;
}

template <>
TRequetesVisuGroupeGEP* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuGroupeGEP>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuGroupeGEP>(Table<TXiGroupeGEP>()));
}

}  // namespace qv
