// The marks' settings as a base parameter object: the notation periods of a new class, the
// comparison of a student's marks with the others, the default scale of teaching services, the
// appraisals' maximum sizes and display options of averages. Each change is one "MP" command of
// the block "NOT" (tables/ParametresBase.h), operation 0 to 10 in the order of the setters
// below, one value of empty name each, except operation 7: one Cardinal "App<kind's ordinal>"
// per appraisal kind whose size changed, and only those (a replay keeps the others).
//
// Declared in ParametresDor_Notation.parametres. Commands are replayed from base files and from
// peers: a comparison kind outside SansQuillex..
// SurLEtablissement or a notation kind outside Aucun..Multiple raises ERangeError and stores
// nothing, from a caller as from a replay.
#pragma once

#include "core/base/Classe.h"
#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/ParametresDor_Notation.parametres.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "tables/ParametresBase.h"

namespace qv {

// A student's marks compared with none, with the level's, with the establishment's.
QV_ENUMERATION(TypeGenreQuillex, SansQuillex, SurUnNiveau, SurLEtablissement)
QV_ENUMERATION(TypeGenreAppreciation, GA_Bulletin_Professeur, GA_Bulletin_Generale, GA_Bulletin_CPE,
               GA_Releve_Professeur, GA_Releve_Generale, GA_BilanAnnuel_Professeur, GA_BilanAnnuel_Generale)
using TypeTaillesMaxAppreciation = TTableauIndexe<TypeGenreAppreciation, Cardinal>;

class TParametresNotation : public TParametresBase {
  QV_PARAMETRES(TParametresNotation)
  QV_PARAMETRES_DECLARES_TParametresNotation
};

}  // namespace qv
