// The internships' share of the upgrade of a served base of this product below 11: the teacher
// links its oldest internships held, then its students' grouped-subject links from the exams
// (CreerRelationsProfesseurs and CompleterRelationsAvant11, school/stored/life/ConvertisseursStages.h),
// installed at start-up as the base's step ECS_StagesEtMetaMatieres, which runs while the base's
// converters (the internships' teachers among them) are still there.
#pragma once

namespace qv {

void InstallerMiseAJourStagesAvant11();

}  // namespace qv
