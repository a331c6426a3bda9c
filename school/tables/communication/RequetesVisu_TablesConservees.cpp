/*
 * Specialises the school base's factory for the display-query objects that only hold what they are
 * given. Five of them take a single table and share one macro; the communications' object takes
 * two query objects and three tables, so its factory is written out.
 */
#include "school/tables/communication/RequetesVisu_TablesConservees.h"

#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/life/TableDor_DomaineProfessionnel.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/RequetesVisu_Individu.h"

namespace qv {

// Each use defines a full specialisation, so a class may be given only once. The expansion ends
// with the function's closing brace, which is why the uses carry no semicolon.
#define QV_FABRIQUE_VISU_TABLE_(C, TTable)                                        \
  template <>                                                                     \
  C* TBaseXiDor::CreerRequetesReellesVlt<C>() {                                   \
    return EnregistrerRequetes(std::make_unique<C>(Table<TTable>()));             \
  }
QV_FABRIQUE_VISU_TABLE_(TRequetesVisuDomaineProfessionnel, TXiDomaineProfessionnel)
QV_FABRIQUE_VISU_TABLE_(TRequetesVisuLienParente, TXiLienParente)
QV_FABRIQUE_VISU_TABLE_(TRequetesVisuProfession, TXiProfession)
QV_FABRIQUE_VISU_TABLE_(TRequetesVisuSituation, TXiSituation)
QV_FABRIQUE_VISU_TABLE_(TRequetesVisuRelationEleveResponsable, TXiRelationEleveResponsable)
#undef QV_FABRIQUE_VISU_TABLE_

template <>
TRequetesVisuCommunication* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuCommunication>() {
  // The arguments follow the order of the types in the header's QV_REQUETES_VISU_CONSERVE
  // declaration; change both together.
  return EnregistrerRequetes(std::make_unique<TRequetesVisuCommunication>(
      Requetes<TRequetesMessage>(), Requetes<TRequetesVisuPersonnel>(), Table<TXiCommunication>(),
      Table<TXiLettreEnvoyee>(), Table<TXiMedia>()));
}

}  // namespace qv
