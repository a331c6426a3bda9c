// The enumerations that a web entry's XML carries as decimal numbers: the kind of entry, the
// kind of resource an element names, the edit state of an element, the type of a typed value
// and the choice of marking period (the web space's tab is the rights profiles' enumeration).
#pragma once

#include "core/objets/InfoType.h"
#include "core/objets/TypeHttpVariable.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.enregistrement.h"
#include "school/tables/parameters/Type_AutorisationProfesseur.h"

namespace qv {

QV_ENUMERATION(TypeHttpSaisieClientLeger, HttpSaisieClientLeger_Identification, HttpSaisieClientLeger_Navigation,
               HttpSaisieClientLeger_Notes, HttpSaisieClientLeger_AppreciationReleve,
               HttpSaisieClientLeger_Appreciations, HttpSaisieClientLeger_AppreciationsGenerales,
               HttpSaisieClientLeger_CahierDeTextes, HttpSaisieClientLeger_Absences, HttpSaisieClientLeger_Actualites,
               HttpSaisieClientLeger_Orientations, HttpSaisieClientLeger_MotDePasse,
               HttpSaisieClientLeger_Identifiant, HttpSaisieClientLeger_Informations,
               HttpSaisieClientLeger_MotDePasseEleve, HttpSaisieClientLeger_InfoMedicales,
               HttpSaisieClientLeger_AppreciationFinDeStage, HttpSaisieClientLeger_Competences,
               HttpSaisieClientLeger_Competences_LVE, HttpSaisieClientLeger_Presence,
               HttpSaisieClientLeger_Deconnexion, HttpSaisieClientLeger_AppreciationsBrevetParDiscipline,
               HttpSaisieClientLeger_Evaluations, HttpSaisieClientLeger_FicheScolaire, HttpSaisieClientLeger_Bulletin,
               HttpSaisieClientLeger_FicheBrevet, HttpSaisieClientLeger_Entreprise,
               HttpSaisieClientLeger_CDTProgression, HttpSaisieClientLeger_DossiersVieScolaire,
               HttpSaisieClientLeger_Punitions, HttpSaisieClientLeger_SuivisAbsenceRetard)

// The tab of the web space: TypeGenreOngletInternet (school/tables/parameters/Type_AutorisationProfesseur.h).

QV_ENUMERATION(TypeHttpRessource, HttpRessource_Aucune, HttpRessource_Classe, HttpRessource_Groupe,
               HttpRessource_Enseignant, HttpRessource_Eleve, HttpRessource_Responsable, HttpRessource_Niveau,
               HttpRessource_Orientation, HttpRessource_Specialite, HttpRessource_OptionSpecialite,
               HttpRessource_Etablissement, HttpRessource_Periode, HttpRessource_Service, HttpRessource_Absence,
               HttpRessource_Retard, HttpRessource_Exclusion, HttpRessource_Matiere, HttpRessource_Salle,
               HttpRessource_CoEnseignant, HttpRessource_Suivis, HttpRessource_Cours, HttpRessource_Infirmerie,
               HttpRessource_AbsenceRepas, HttpRessource_PilierDeCompetence, HttpRessource_ElementPilier,
               HttpRessource_Competence, HttpRessource_DisciplineBrevet, HttpRessource_Palier,
               HttpRessource_SousItem, HttpRessource_Evaluation, HttpRessource_Stage, HttpRessource_SousMatiere,
               HttpRessource_MaitreDeStage, HttpRessource_InspecteurPedagogique, HttpRessource_Personnel,
               HttpRessource_EvaluationHistorique, HttpRessource_DossierProgression, HttpRessource_ContenuDeCours,
               HttpRessource_TravailAFaire, HttpRessource_Progression, HttpRessource_Dispense,
               HttpRessource_Punition, HttpRessource_Sanction, HttpRessource_Communication,
               HttpRessource_AbsenceInternat)

// The edit state of an element (attribute E); 4 and every unknown value read as none.
QV_ENUMERATION(TypeXmlEtatNoeud, XmlEtatNoeud_Aucun, XmlEtatNoeud_Creation, XmlEtatNoeud_Modification,
               XmlEtatNoeud_Suppression, XmlEtatNoeud_FilsModification)
// The empty set stands for every state.
using ListeXmlEtatNoeud = TEnsemble<TypeXmlEtatNoeud>;

// The type of a typed value (attribute T): TypeHttpVariable (core/objets/TypeHttpVariable.h).

}  // namespace qv
