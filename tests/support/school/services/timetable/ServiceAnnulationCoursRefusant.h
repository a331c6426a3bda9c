// The direct course-cancellation stand-in that raises once it has written the cancellation: a
// caller's own transaction must undo the write and answer the failure.
#pragma once

#include "core/base/Exception.h"
#include "school/services/timetable/ServiceAnnulationCoursDirectProvisoire.h"

namespace qv {
namespace test {

class TServiceAnnulationRefusant : public TServiceAnnulationCoursDirectProvisoire {
 public:
  using TServiceAnnulationCoursDirectProvisoire::TServiceAnnulationCoursDirectProvisoire;
  void Creer(Cardinal ANumeroCours, TypeCauseAnnulationCours AGenre, Cardinal ACause, const TypeDomaine& ADomaine,
             Cardinal& ANumeroCree) override {
    TServiceAnnulationCoursDirectProvisoire::Creer(ANumeroCours, AGenre, ACause, ADomaine, ANumeroCree);
    throw Exception(u"annulation refusée");
  }
};

}  // namespace test
}  // namespace qv
