// The entries of the selection screen for the correspondence screens of the timetable import: one
// subject, teacher, class or group of the school base for the correspondence of the product's
// resources, one course of the teacher for a homework-book entry left without course. The lists
// themselves are filled by imports/timetable/ListesSelection.h; the screen is TFicheSelection
// (EcnSelection.h), made once by the windowed program.
#pragma once

#include <functional>

#include "core/base/Types.h"

class QWidget;

namespace qv {

// AGenre: 0 subjects, 1 teachers, 2 classes, 3 groups. APointeurInitial receives the state of the
// list's first filter box and answers the record to preselect. True when the operator validated;
// ANumeroChoisi is then the chosen record's number (untouched otherwise).
bool SelectionnerRessourceDeLaBase(QWidget* AControle, int AGenre,
                                   const std::function<Cardinal(bool AExtraitsSeuls)>& APointeurInitial,
                                   Cardinal& ANumeroChoisi);

// The course chosen for the current row of the homework-book correspondence among the teacher's
// courses (0 for "Aucun"); true when validated.
bool SelectionnerCoursDuProfesseur(QWidget* AControle, Cardinal& ANumeroChoisi);

}  // namespace qv
