// The direct course-cancellation service that raises once it has written the cancellation: a
// caller's own transaction must undo the write and answer the failure. It takes the place of the
// service the list already holds.
#pragma once

#include "core/base/Exception.h"
#include "school/services/timetable/ServicesAnnulationCours.h"

namespace qv {
namespace test {

// The real service over a school base, registered in place of the list's own.
class TServiceAnnulationCoursEssai : public TServiceAnnulationCoursDirect {
 public:
  TServiceAnnulationCoursEssai(TListeProxiesServicesInvocables* AListe, TBaseXiDor* ABase)
      : TServiceAnnulationCoursDirect(AListe, nullptr, ABase) {
    Recenser<IServiceAnnulationCoursDirect>(MasqueServicesBaseScolaire());
  }
};

class TServiceAnnulationRefusant : public TServiceAnnulationCoursEssai {
 public:
  using TServiceAnnulationCoursEssai::TServiceAnnulationCoursEssai;
  void Creer(Cardinal ANumeroCours, TypeCauseAnnulationCours AGenre, Cardinal ACause, const TypeDomaine& ADomaine,
             Cardinal& ANumeroCree) override {
    TServiceAnnulationCoursEssai::Creer(ANumeroCours, AGenre, ACause, ADomaine, ANumeroCree);
    throw Exception(u"annulation refusée");
  }
};

}  // namespace test
}  // namespace qv
