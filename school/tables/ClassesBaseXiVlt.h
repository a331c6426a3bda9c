// The classes of the school base's parameter objects, tables and query objects
// (school/tables/ListeBaseXiVlt.inc, school/tables/RequetesBaseXiVlt.inc): the real ones'
// headers, and a placeholder for every class not built yet.
//
// A placeholder table is a client/server table over a record holding its Ident only, under its
// class name; a placeholder parameter object sets nothing and replays nothing. Both accept the
// objects that the list gives their constructor. A class built for real gets its own file and
// the _REEL form of its line in the list; nothing else changes. A placeholder query object keeps
// nothing of what it is given.
#pragma once

#include "core/base/Types.h"
#include "school/tables/ParametresDor_AbsenceEleve.h"
#include "school/tables/ParametresDor_Annee.h"
#include "school/tables/ParametresDor_Brevet.h"
#include "school/tables/ParametresDor_Calculateur.h"
#include "school/tables/ParametresDor_Configuration.h"
#include "school/tables/ParametresDor_Contact.h"
#include "school/tables/ParametresDor_DEP.h"
#include "school/tables/ParametresDor_Dastrel.h"
#include "school/tables/ParametresDor_ExportNotanet.h"
#include "school/tables/ParametresDor_GEP.h"
#include "school/tables/ParametresDor_Identite.h"
#include "school/tables/ParametresDor_Impression.h"
#include "school/tables/ParametresDor_Libelle.h"
#include "school/tables/ParametresDor_Monoposte.h"
#include "school/tables/ParametresDor_Notation.h"
#include "school/tables/ParametresDor_Propriete.h"
#include "school/tables/ParametresDor_Site.h"
#include "school/tables/ParametresDor_Statistiques.h"
#include "school/tables/ParametresDor_TachesAuto.h"
#include "school/tables/Requetes_Authentifiant.h"
#include "school/tables/Requetes_SuppressionArticleDastrel.h"
#include "school/tables/RequetesVisu_Civilite.h"
#include "school/tables/RequetesVisu_Professeur.h"
#include "school/tables/TableDor_Alternance.h"
#include "school/tables/TableDor_Authentifiant.h"
#include "school/tables/TableDor_AutorisationProfesseur.h"
#include "school/tables/TableDor_AutorisationPersonnel.h"
#include "school/tables/TableDor_BasesProfesseurs.h"
#include "school/tables/TableDor_CahierDeTexte.h"
#include "school/tables/TableDor_Calendrier.h"
#include "school/tables/TableDor_Classe.h"
#include "school/tables/TableDor_Civilite.h"
#include "school/tables/TableDor_ContraintesClasse.h"
#include "school/tables/TableDor_ContraintesProfesseur.h"
#include "school/tables/TableDor_Contrat.h"
#include "school/tables/TableDor_Coordonnees.h"
#include "school/tables/TableDor_CopieUtilisateur.h"
#include "school/tables/TableDor_Cours.h"
#include "school/tables/TableDor_Departement.h"
#include "school/tables/TableDor_Discipline.h"
#include "school/tables/TableDor_DisciplineGEP.h"
#include "school/tables/TableDor_DivisionGEP.h"
#include "school/tables/TableDor_Entete.h"
#include "school/tables/TableDor_Etablissement.h"
#include "school/tables/TableDor_EtablissementBase.h"
#include "school/tables/TableDor_ExamenScolaire.h"
#include "school/tables/TableDor_Filiere.h"
#include "school/tables/TableDor_FonctionProf.h"
#include "school/tables/TableDor_GenreEtablissement.h"
#include "school/tables/TableDor_Grade.h"
#include "school/tables/TableDor_InformationBase.h"
#include "school/tables/TableDor_InspecteurPedagogique.h"
#include "school/tables/TableDor_LibelleCours.h"
#include "school/tables/TableDor_MaquetteReleve.h"
#include "school/tables/TableDor_Modalite.h"
#include "school/tables/TableDor_ModaliteGEP.h"
#include "school/tables/TableDor_ModaliteAffectation.h"
#include "school/tables/TableDor_ModaliteService.h"
#include "school/tables/TableDor_NatureSupport.h"
#include "school/tables/TableDor_Niveau.h"
#include "school/tables/TableDor_Pays.h"
#include "school/tables/TableDor_Ponderation.h"
#include "school/tables/TableDor_Professeur.h"
#include "school/tables/TableDor_ProfesseurGEP.h"
#include "school/tables/TableDor_Site.h"
#include "school/tables/TableDor_Statut.h"
#include "school/tables/TableDor_Ville.h"
#include "school/tables/TableDor_Zone.h"
#include "school/tables/TableCP_DozeZod.h"
#include "school/tables/ParametresDor_Previsionnel.h"
#include "school/tables/ParametresDor_Ressources.h"
#include "school/tables/TableDor_CompagnieAssurance.h"
#include "school/tables/TableDor_CoordonneesMemoire.h"
#include "school/tables/TableDor_DossierMedical.h"
#include "school/tables/TableDor_EleveGEP.h"
#include "school/tables/TableDor_Eleve.h"
#include "school/tables/TableDor_EleveHistorique.h"
#include "school/tables/TableDor_GroupeGEP.h"
#include "school/tables/TableDor_Groupe.h"
#include "school/tables/TableDor_MEF.h"
#include "school/tables/TableDor_MEFGEP.h"
#include "school/tables/TableDor_MEFStat4GEP.h"
#include "school/tables/TableDor_Matiere.h"
#include "school/tables/TableDor_MetaMatiere.h"
#include "school/tables/TableDor_MotifDeSortie.h"
#include "school/tables/TableDor_PartieDeClasse.h"
#include "school/tables/TableDor_Partition.h"
#include "school/tables/TableDor_PilierDeCompetence.h"
#include "school/tables/TableDor_Provenance.h"
#include "school/tables/TableDor_RapportDImport.h"
#include "school/tables/TableDor_RegimeEleve.h"
#include "school/tables/TableDor_RegimeSortie.h"
#include "school/tables/TableDor_RelationGroupeComposante.h"
#include "school/tables/TableDor_RelationRessourceEleve.h"
#include "school/tables/TableDor_StatutEleve.h"
#include "tables/BaseXi.h"
#include "tables/ParametresBase.h"
#include "tables/ParametresDor_Grille.h"
#include "tables/Xi.h"

namespace qv {

// The record of a placeholder table.
#define QV_CHAMPS_TypeIdentAttente(C) C(Cardinal, Ident)
QV_ENREGISTREMENT(TypeIdentAttente)

#define QV_PARAMETRES_VLT(N, C, B, ...)                                                  \
  class C : public TParametresBase {                                                     \
   public:                                                                               \
    template <class... TObjets>                                                          \
    explicit C(TObjets*...) {}                                                           \
    void InitialiserValeurs() override {}                                                \
  };
#define QV_PARAMETRES_VLT_REEL(N, C, B, ...)
#define QV_TABLE_VLT_REEL(N, C, ...)
#define QV_TABLE_VLT(N, C, ...)                        \
  class C : public TXiClientServeur<TypeIdentAttente> { \
    QV_CLASSE(C)                                        \
   public:                                              \
    template <class... TObjets>                         \
    explicit C(TObjets*...) {}                          \
  };
#include "school/tables/ListeBaseXiVlt.inc"

// What a query object may be given besides tables, parameter objects and query objects
// (school/tables/RequetesBaseXiVlt.inc): names only, the base gives the objects.
struct TNumeroBaseVlt;
struct TAssocGenreVlt;
struct TListeTablesVlt;
struct TCompteursDastrelVlt;
struct TSupprimesDastrelVlt;

#define QV_REQUETES_ATTENTE_VLT_(C, TParent) \
  class C : public TParent {                 \
   public:                                   \
    template <class... TObjets>              \
    explicit C(const TObjets&...) {}         \
  };
#define QV_REQUETES_VLT(N, C, ...) QV_REQUETES_ATTENTE_VLT_(C, TRequetesXi)
#define QV_REQUETES_VLT_REEL(N, C, ...)
#define QV_REQUETES_ELEVE_VLT(C, ...) QV_REQUETES_ATTENTE_VLT_(C, TRequetesXi)
#define QV_REQUETES_GROUPE_VLT(C, ...) QV_REQUETES_ATTENTE_VLT_(C, TRequetesXi)
#define QV_REQUETES_VISU_DOR(N, C, ...) QV_REQUETES_ATTENTE_VLT_(C, TRequetesVisu)
#define QV_REQUETES_VISU_DOR_REEL(N, C, ...)
#define QV_REQUETES_VISU_VLT(N, C, ...) QV_REQUETES_ATTENTE_VLT_(C, TRequetesVisu)
#include "school/tables/RequetesBaseXiVlt.inc"
#undef QV_REQUETES_ATTENTE_VLT_

}  // namespace qv
