// The server's own calls of the web content's services of the current base (the web data entry,
// the cleaning of a base for a new year), each answering whether it went through
// (school/services/core/AppelsServicesGardes.h: one nested level, rolled back when anything is
// raised). A creation makes the new article the current one of its table, but for a news item's
// public, whose number is handed back and not made current; an empty array calls nothing and
// answers true.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/TypeGenreEspace.h"

namespace qv {

bool SupprimerInternetInfosDiverses(Cardinal ANumeroInternetInfosDiverses);

bool AjouterRelationActualitePublic(Cardinal ANumeroPublic, TypeGenreInternetPublic AGenrePublic,
                                    Cardinal ANumeroInternetActualite, Cardinal& ANumeroCree);
bool ModifierRelationActualitePublicLu(Cardinal ANumeroInternetRelationActualitePublic, Boolean AActualiteLu);
bool SupprimerRelationActualitePublicTableau(const TCardinalDynArray& ATableauRelations);

bool CreerInternetRepas(TDateTime ADate, const String& ANom, Boolean APublie);
bool ModifierInternetRepasNom(Cardinal ANumeroInternetRepas, const String& ANom);
bool ModifierInternetRepasPublie(Cardinal ANumeroInternetRepas, Boolean APublie);
bool SupprimerInternetRepas(Cardinal ANumeroInternetRepas);

bool CreerInternetReponseQuest(Cardinal ANumeroInternetInfosDiverses, Cardinal ANumeroEleve, TDateTime ADateReponse,
                               const TypeDomaineHebdomadaire& AReponseEnumere, const String& ATexteReponse,
                               Boolean AReponseSurInternet);
bool ModifierInternetReponseQuestTexte(Cardinal ANumeroInternetReponseQuest, const String& ATexteReponse);
bool ModifierInternetReponseQuestSurInternet(Cardinal ANumeroInternetReponseQuest, Boolean AReponseSurInternet);
bool ModifierInternetReponseQuestEnumere(Cardinal ANumeroInternetReponseQuest,
                                         const TypeDomaineHebdomadaire& AReponseEnumere);
bool ModifierInternetReponseQuestDate(Cardinal ANumeroInternetReponseQuest, TDateTime ADateReponse);
bool SupprimerInternetReponseQuestTableau(const TCardinalDynArray& ATableauReponses);

}  // namespace qv
