// The older codings of the messages' kinds of person and visibility options, which the stored
// layouts of the letter and SMS templates and of the sent letters read.
#pragma once

#include "school/tables/communication/Type_Message.h"

namespace qv {

// The eight-value kind of person of the layouts of 16 to 19 (0 teacher, 1 guardian, 2 student,
// 3 and 4 staff, 5 internship tutor, 6 inspector, 7 company contact; above, a teacher).
TypeGenreIndividuMessage GenreIndividuDeHuitValeurs(Integer AValeur);

// The kind of recipient of the timetabling product's older letters and templates
// (GDC_Professeur, GDC_Responsable, GDC_Eleve; any other a teacher).
TypeGenreIndividuMessage GenreDeDestinataireCourrierKRT(Byte AGenre);

// The visibility options of a template read from the timetabling product's bases of 16 to 19.
Cardinal OptionsVisibiliteLettreTypeKRT(Integer AOptions);

}  // namespace qv
