// The calendar periods' service, as its declaration (ServicePeriodeCalendrier.service) writes
// it; the operations written by hand, with the routines the calendar services share, are in
// ServicePeriodeCalendrier.cpp (the default periods of a model) and
// ServicePeriodeCalendrierAnnee.cpp (the moves to a changed or a new school year).
#pragma once

#include <array>

#include "core/objets/Domaine.h"
#include "school/services/timetable/ServicePeriodeCalendrier.service.h"

namespace qv {

// The colours of the default periods (the skin's colour set) and of a week without classes.
inline constexpr Integer cCouleurLight = 0xFFCCFF, cCouleurLegere = 0xFFFFCC, cCouleurClaire = 0x00FF00,
                         cCouleurMoyen1 = 0xCC66FF, cCouleurMoyen2 = 0xFF9933, cCouleurFoncee = 0x0066CC;
inline constexpr Integer cCouleurSansCours = 255;

// The three terms of a year of AD weeks whose closed weeks are AFermees, the first two of AT1
// and AT2 open weeks (each third of the open weeks when they are not more than AT1 + AT2); the
// third runs to week AD.
std::array<TypeDomaine, 3> DecouperTrimestres(Integer AD, const TypeDomaine& AFermees, Integer AT1, Integer AT2);
// The two semesters, the first of AS1 open weeks (half of them when AS1 is not below their count).
std::array<TypeDomaine, 2> DecouperSemestres(Integer AD, const TypeDomaine& AFermees, Integer AS1);

// The built-in alternation's code freed: the holder's code becomes ACode followed by (up to two
// characters) or with its first character replaced by the first free letter of U V W X Y Z A B C
// D E F G I J K L M N O P R. False, nothing changed, when every letter is taken.
Boolean RenommerCodeAlternance(TBaseXi* ABase, Cardinal AAlternance, const String& ACode);

}  // namespace qv
