// The service of IServiceHistorique, as its declaration (ServiceHistorique.service) writes it;
// the operations written by hand, and the purge of the history teachers, students and classes
// that nothing names, are in ServiceHistorique.cpp.
#pragma once

#include "school/services/assessment/ServiceHistorique.service.h"

namespace qv {

// The history teachers, students and classes (in that order) that no article names, each table's
// list deleted by its service under OOT_ContinuerSiErreur; what goes is journalled.
void PurgerHistoriquesNonReferences(TBaseXi* ABase, const TListeProxiesServicesInvocables* AServices);

}  // namespace qv
