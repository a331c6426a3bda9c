/*
 * Defines the zone table, where a zone's origin decides its rights: predefined origins are unique
 * and locked, while new zones start as user-created.
 */
#include "school/tables/TableDor_Zone.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiZone_Base, TXiClientServeur<TypeZone>)
QV_DEFINIR_CLASSE(TXiZone, TXiZone_Base)

namespace {

// Both ends count, and the test relies on the enumeration keeping the predefined origins
// contiguous.
bool OriginePredefinie(TypeOrigineCreationZone AOrigine) {
  return AOrigine >= OCZ_Pre_PRAcademie && AOrigine <= OCZ_Pre_PUSecteur;
}

}  // namespace

TXiZone_Base::TXiZone_Base() {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexOrdreLibelle = CreerIndex(false, {u"Ordre", u"Libelle"});
  FIndexOrigine = CreerIndexFiltre({u"OrigineCreation"}, &TXiZone_Base::FiltreIndexOrigine);
}

// Zones of other origins stay out of the index, so any number of them may share one.
TypeModeIndexation TXiZone::FiltreIndexOrigine(const TypeZone& AEnregistrement) const {
  return OriginePredefinie(AEnregistrement.OrigineCreation) ? modeUnique : modeNonIndexe;
}

void TXiZone::InitialiserContenu(TypeZone& AEnregistrement) {
  TXiZone_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.OrigineCreation = OCZ_Utilisateur;
}

// A missing article gives false before LArticle is read.
bool TXiZone::EstSupprimable(Cardinal ANumero) {
  const TArticle<TypeZone>* LArticle;
  return ChercherArticle(ANumero, LArticle) && !OriginePredefinie(LArticle->FContenu.OrigineCreation);
}

bool TXiZone::EstModifiable(Cardinal ANumero) { return EstSupprimable(ANumero); }

}  // namespace qv
