// What the older layouts of the discipline and dossier tables share: the history check of the
// older dossier elements, and the built-in origin that an older actor's, place's or subject's
// name gives (the staff member an older agent names and the older students' history check are
// in school/stored/core/ConversionsEleveHistorique.h).
#pragma once

#include <set>

#include "core/base/Types.h"
#include "core/serial/Erreur.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConversionsEleveHistorique.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/life/TableDor_ActeurDossier.enregistrement.h"
#include "school/tables/life/TableDor_ElementDossier.enregistrement.h"
#include "school/tables/life/TableDor_LieuDossier.enregistrement.h"
#include "school/tables/life/TableDor_ObjetDossier.enregistrement.h"
#include "store/NetXiDor.h"

namespace qv {

// An older dossier element once converted: dropped silently when its dossier, or its sanction or
// communication, was dropped with a student gone to the history; otherwise kept, with 0 in what
// did not resolve and its reference error.
void AbandonnerElementSiHistorique(const TNetXiDor& ATable, Cardinal AIdentDossier, Cardinal AIdentElement,
                                   const TypeElementDossier& AXi, TRef<IErreur>& AErreur);

// The built-in origins an older name gives, compared trimmed of blanks and control characters and
// ignoring case: the actors', the places' (within their kind) and the subjects' (within their
// category); the user's origin for any other.
TypeOrigineCreationActeurDossier OrigineActeurDossierDeNom(StringView ANom);
TypeOrigineCreationLieuDossier OrigineLieuDossierDeNom(TypeGenreLieuDossier AGenre, StringView ANom);
TypeOrigineCreationObjetDossier OrigineObjetDossierDeLibelle(TypeGenreCategorieDossier ACategorie, StringView ALibelle);

}  // namespace qv
