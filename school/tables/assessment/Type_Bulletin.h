// The parts of a report-card template: the kinds its arrays are indexed by (orientation steps,
// general appraisals, footer blocks, competence pillars) and the small records it is made of.
#pragma once

#include "core/objets/Enregistrement.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.enregistrement.h"

namespace qv {

// The enumerations of general appraisals, footer blocks, competence pillars and orientation steps
// serve as indexes of the arrays declared further down. Adding a value there adds a cell to the
// matching array, and so changes each record that holds it; moving a value changes which cell it
// designates. TypeOrigineCreationBulletin and TypeModeCalculEvolution index no array here.
QV_ENUMERATION(TypeOrigineCreationBulletin, OCB_Utilisateur, OCB_Pre_Standard)
QV_ENUMERATION(TypeModeCalculEvolution, ASaisir, ComparaisonEleve, ComparaisonClasse)
QV_ENUMERATION(TypeAppreciationGenerale, AG_Assiduite, AG_Autonomie, AG_Globale, AG_Commentaire1, AG_Commentaire2,
               AG_Commentaire3, AG_CPE, AG_Mention)
QV_ENUMERATION(TypeBlocsPiedDeBulletin, BPB_VieScolaire, BPB_Orientation, BPB_Certificat, BPB_Competence,
               BPB_AppreciationCDC, BPB_Commentaire, BPB_Signataire, BPB_BulletinDeClasse)
QV_ENUMERATION(TypePilierDeCompetenceEnGenre, PC_Languefrancaise, PC_Languevivanteetrangere,
               PC_Mathematiqueetculturescientique, PC_Informationetcommunication, PC_Culturehumaniste,
               PC_Socialeetcivique, PC_Autonomieetinitiative, PC_CompetencesPersonnalisees)
QV_ENUMERATION(TypeGenreOrientation, CO_Aucune, CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil,
               CO_DecisionConseil, CO_DecisionDefinitive, CO_OrientationEffective)
// TypeAffichageDestinataire is the transcript templates' (one recipient setting for both).

// A labelled line of the report card and whether it is printed.
#define QV_CHAMPS_TypeIntituleBulletin(C) \
  C(String, IntituleBulletin)             \
  C(Boolean, Affiche)
QV_ENREGISTREMENT(TypeIntituleBulletin)

#define QV_CHAMPS_TypeEvolutionEleve(C)         \
  C(Boolean, Affiche)                           \
  C(TypeModeCalculEvolution, GenreEvolution)    \
  C(Cardinal, Tolerance)
QV_ENREGISTREMENT(TypeEvolutionEleve)

#define QV_CHAMPS_TypeParamPunitionsBulletin(C) \
  C(Boolean, AfficherTotal)                     \
  C(Boolean, AfficherDetail)
QV_ENREGISTREMENT(TypeParamPunitionsBulletin)
using TypeParamSanctionsBulletin = TypeParamPunitionsBulletin;

// A footer block's frame and background colour (RGB).
#define QV_CHAMPS_TypeEsthetiqueBulletin(C) \
  C(Boolean, AvecCadre)                     \
  C(Cardinal, CouleurFond)
// The record must be declared before the aliases that follow, since TypeParamEsthetiqueBulletin
// holds one for each footer block. Of these arrays, only the three teachers' appraisals are
// reached by a plain number; the others take a value of their enumeration as index.
QV_ENREGISTREMENT(TypeEsthetiqueBulletin)

using TypeTableauAppreciationsProfesseurs = TTableau<TypeIntituleBulletin, 3>;
using TypeTableauVisibiliteOrientation = TTableauIndexe<TypeGenreOrientation, Boolean>;
using TypeTableauAppreciationsGenerales = TTableauIndexe<TypeAppreciationGenerale, TypeIntituleBulletin>;
using TypeParamEsthetiqueBulletin = TTableauIndexe<TypeBlocsPiedDeBulletin, TypeEsthetiqueBulletin>;
using TypeAffichagePiliers = TTableauIndexe<TypePilierDeCompetenceEnGenre, Boolean>;

// The list names each field once, as a type and a name handed to the macro C, so a new field is
// added here and nowhere else in the declaration. AfficherPilier is an array of eight flags, one
// per pillar kind, PC_CompetencesPersonnalisees included.
#define QV_CHAMPS_TypeAffichageCompetence(C)   \
  C(TypeAffichagePiliers, AfficherPilier)      \
  C(Boolean, AfficherCompetenceAcquise)        \
  C(Boolean, AfficherResultat)
// Builds the record from the list above, which must already be defined and bear the record's name
// after QV_CHAMPS_.
QV_ENREGISTREMENT(TypeAffichageCompetence)

#define QV_CHAMPS_TypeAffichageAbsencePourBulletinClasse(C) \
  C(Boolean, AfficherAbsences)                              \
  C(Boolean, PreciserAbsencesInjustifiees)                  \
  C(Boolean, AfficherUniquementInjustifiees)                \
  C(Boolean, AfficherRetards)                               \
  C(Boolean, AfficherPunitions)                             \
  C(Boolean, AfficherSanctions)
QV_ENREGISTREMENT(TypeAffichageAbsencePourBulletinClasse)

}  // namespace qv
