// The display texts of the teachers kept in history: the object keeps them and the civilities'
// texts, and has no operation of its own.
#pragma once

#include "school/tables/assessment/RequetesConservees.h"

namespace qv {

class TXiProfesseurHistorique;
class TRequetesVisuCivilite;

class TRequetesVisuProfesseurHistorique
    : public TRequetesConservees<TRequetesVisu, TXiProfesseurHistorique, TRequetesVisuCivilite> {
 public:
  using TRequetesConservees::TRequetesConservees;
};

}  // namespace qv
