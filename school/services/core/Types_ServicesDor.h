// What the service interfaces declared with the stored tables of teaching organisation and the
// timetable need beside their operations: the records they carry, the enumerations not held by
// a table yet, and the array of course-and-weeks pairs.
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/Enregistrement.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "core/systeme/HttpChaine.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.enregistrement.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.enregistrement.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.enregistrement.h"
#include "school/tables/lists/TableDor_Modalite.enregistrement.h"
#include "school/tables/lists/TableDor_ModaliteService.enregistrement.h"
#include "school/tables/teaching/TableDor_Ponderation.enregistrement.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.enregistrement.h"
#include "school/tables/lists/TableDor_Site.enregistrement.h"
#include "school/tables/lists/TableDor_Statut.enregistrement.h"
#include "school/tables/lists/TableDor_SymptomeMedical.enregistrement.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.enregistrement.h"
#include "school/tables/lists/TableDor_Zone.enregistrement.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/assessment/TableDor_Mention.enregistrement.h"
#include "school/tables/assessment/TableDor_ModeleOrientation.enregistrement.h"
#include "school/tables/life/TableDor_TypeDeStage.enregistrement.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.enregistrement.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.enregistrement.h"
#include "school/tables/teaching/TableDor_MatiereGEP.enregistrement.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.enregistrement.h"
#include "school/tables/timetable/TableDor_Salle.enregistrement.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.enregistrement.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// How a lesson content's title is made when it is given to courses.
QV_ENUMERATION(TypeOptionTitreContenu, tOTC_Titre, tOTC_SousDossierTitre, tOTC_DossierSousDossierTitre)

// Courses and the weeks given to each, read pairwise by position.
#define QV_CHAMPS_TypeCoursDomaine(C) \
  C(TCardinalDynArray, Cours)         \
  C(std::vector<TypeDomaine>, Domaines)
QV_ENREGISTREMENT(TypeCoursDomaine)
using TTableauCoursDomaine = std::vector<TypeCoursDomaine>;

// Where an attached document's element is held: an entry of the homework book or a progression
// folder (NumeroClasseur), and what makes one when it does not exist (the entry's course and
// weeks, the folder's progression).
#define QV_CHAMPS_TypeClasseurEdition(C)        \
  C(TypeGenreClasseurEdition, Genre)            \
  C(Cardinal, NumeroClasseur)                   \
  C(Cardinal, CoursCDT)                         \
  C(TypeDomaine, DomaineCDT)                    \
  C(Cardinal, ProgressionDOS)
QV_ENREGISTREMENT(TypeClasseurEdition)

}  // namespace qv
