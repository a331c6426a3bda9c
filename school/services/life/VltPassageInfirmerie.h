// The infirmary visits of the current base: the wrappers of IServicePassageInfirmerie that the web
// data entry and the timetable import call (each answers false when the service raises or there
// is no current base), the walk over the visits, and the correction that keeps every visit within
// the school day once the day's hours have changed.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "school/tables/life/TableDor_PassageInfirmerie.enregistrement.h"

namespace qv {

// CreerSurModele, then the created visit made the visits' current article: whether both succeeded.
bool CreerPassageInfirmerie(const TypePassageInfirmerie& APassage);
// A visit of the table's defaults with that student and departure.
bool CreerPassageInfirmerieDeEleve(Cardinal ANumeroEleve, TDateTime AHeureDepart);
bool ModifierHeureDepartPassage(Cardinal ANumero, TDateTime AHeure);
bool ModifierHeureRetourPassage(Cardinal ANumero, TDateTime AHeure);
bool ModifierAccompagnateurPassage(Cardinal ANumero, Cardinal ANumeroAccompagnateur);
bool ModifierCommentairePassage(Cardinal ANumero, const String& ACommentaire);
bool SupprimerPassageInfirmerie(Cardinal ANumero);
// The same on the visits' current article (false without one).
bool ModifierHeureDepartPassageCourant(TDateTime AHeure);
bool ModifierHeureRetourPassageCourant(TDateTime AHeure);
bool SupprimerPassageInfirmerieCourant();

// Each visit made current in number order (the next one taken before the call, so that the
// visited one may go) until AFonction answers non-zero; the cursor put back; the last answer.
Integer ParcourirPassagesInfirmerie(const std::function<Integer(void* AData)>& AFonction, void* AData);

// The visit brought within its day, H0 the start of the grid's first place and H1 the end of its
// last: a departure before H0 starts at H0, or the visit is deleted when it also came back before
// H0; a return after H1 ends at H1, or the visit is deleted when it also left after H1. Each change
// through the wrappers (a failure ignored); a deletion is journalled (table, ident, reason) after a
// copy of the base's file as read, made once by ACopieFaite's owner (nothing deleted when the copy
// cannot be made). A visit that does not exist raises EExceptionArticleInexistant.
void CorrigerHeuresPassage(Cardinal ANumero, bool* ACopieFaite = nullptr);
// Every visit of the current base in number order; the copy made at most once.
void CorrigerHeuresPassagesInfirmerie();

}  // namespace qv
