/*
 * Defines the site table in two levels; the base one indexes unique names and origins.
 */
#include "school/tables/TableDor_Site.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiSite_Base, TXiClientServeur<TypeSite>)
QV_DEFINIR_CLASSE(TXiSite, TXiSite_Base)

TXiSite_Base::TXiSite_Base() {
  FIndexNom = CreerIndex(true, {u"Nom"});
  CreerIndexOrigine();
}

}  // namespace qv
