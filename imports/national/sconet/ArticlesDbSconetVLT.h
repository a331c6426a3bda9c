// The product's SCONET element classes: one subclass per element class of ArticlesDbSconet.h,
// named after it with the suffix VLT (TArticleDbSconetBEEEleveStructures gives
// TArticleDbSconetBEEEleveStructureVLT), each with its transfer into the current school base.
//
// An article transferred to or matched with a school record keeps that record's number in its
// field 0 (NumeroArticleTableXi), written back at once, so that later articles find their
// references through it. Every change goes through the school side's services
// (ServicesSconetVLT.h); an article that cannot be linked gives the transfer warning 72 and the
// transfer goes on. The reference data (geography, nomenclatures, MEFs), the structures
// (divisions, groups, MEF memberships), the students (their record, previous schooling, options,
// class and group rows) and the guardians' links are transferred here, each handed to the school
// side in plain values (TEleveSconet, TScolaritePrecedenteSconet, TStructureEleveSconet,
// TResponsableSconet). A student or an option whose number is not a 32-bit decimal number is
// refused before anything is written; a skipped student's schooling, options, structures and links
// do nothing; a guardian's foreign town is split within its staging address (ReglesSconetVLT.h).
#pragma once

#include "imports/national/sconet/ArticlesDbSconet.h"

namespace qv {

// The forty-one classes: X(product class, SCONET class).
#define QV_ARTICLES_SCONET_VLT(X)                                                                     \
  X(TArticleDbSconetBEEParametresVLT, TArticleDbSconetBEEParametres)                                  \
  X(TArticleDbSconetBEEGeoPaysNationaliteVLT, TArticleDbSconetBEEGeoPaysNationalite)                  \
  X(TArticleDbSconetBEEGeoDepartementVLT, TArticleDbSconetBEEGeoDepartement)                          \
  X(TArticleDbSconetBEEGeoCommuneVLT, TArticleDbSconetBEEGeoCommune)                                  \
  X(TArticleDbSconetBEECommunUAJVLT, TArticleDbSconetBEECommunUAJ)                                    \
  X(TArticleDbSconetBEECommunAnneeScolaireVLT, TArticleDbSconetBEECommunAnneeScolaire)                \
  X(TArticleDbSconetBEECommunPeriodePedagogiqueVLT, TArticleDbSconetBEECommunPeriodePedagogique)      \
  X(TArticleDbSconetBEECommunCalendrierFermetureVLT, TArticleDbSconetBEECommunCalendrierFermeture)    \
  X(TArticleDbSconetBEENomencMEFVLT, TArticleDbSconetBEENomencMEF)                                    \
  X(TArticleDbSconetBEENomencMatiereVLT, TArticleDbSconetBEENomencMatiere)                            \
  X(TArticleDbSconetBEENomencProgrammeVLT, TArticleDbSconetBEENomencProgramme)                        \
  X(TArticleDbSconetBEENomencOptionObligatoireVLT, TArticleDbSconetBEENomencOptionObligatoire)        \
  X(TArticleDbSconetBEENomencModaliteElectionVLT, TArticleDbSconetBEENomencModaliteElection)          \
  X(TArticleDbSconetBEENomencRegimeVLT, TArticleDbSconetBEENomencRegime)                              \
  X(TArticleDbSconetBEENomencLienParenteVLT, TArticleDbSconetBEENomencLienParente)                    \
  X(TArticleDbSconetBEENomencBourseVLT, TArticleDbSconetBEENomencBourse)                              \
  X(TArticleDbSconetBEENomencProfessionVLT, TArticleDbSconetBEENomencProfession)                      \
  X(TArticleDbSconetBEENomencSituationEmploiVLT, TArticleDbSconetBEENomencSituationEmploi)            \
  X(TArticleDbSconetBEENomencPCSSituationVLT, TArticleDbSconetBEENomencPCSSituation)                  \
  X(TArticleDbSconetBEENomencProvenanceVLT, TArticleDbSconetBEENomencProvenance)                      \
  X(TArticleDbSconetBEENomencMotifSortieVLT, TArticleDbSconetBEENomencMotifSortie)                    \
  X(TArticleDbSconetBEENomencStatutEleveVLT, TArticleDbSconetBEENomencStatutEleve)                    \
  X(TArticleDbSconetBEENomencContratVLT, TArticleDbSconetBEENomencContrat)                            \
  X(TArticleDbSconetBEENomencTypeEtablissementVLT, TArticleDbSconetBEENomencTypeEtablissement)        \
  X(TArticleDbSconetBEEStructDivisionVLT, TArticleDbSconetBEEStructDivision)                          \
  X(TArticleDbSconetBEEStructMEFAppartenaceVLT, TArticleDbSconetBEEStructMEFAppartenace)              \
  X(TArticleDbSconetBEEStructGroupeVLT, TArticleDbSconetBEEStructGroupe)                              \
  X(TArticleDbSconetBEEStructDivisionsAppartenanceVLT, TArticleDbSconetBEEStructDivisionsAppartenance) \
  X(TArticleDbSconetBEEEtabmtAcademieVLT, TArticleDbSconetBEEEtabmtAcademie)                          \
  X(TArticleDbSconetBEEEtabmtEtablissementVLT, TArticleDbSconetBEEEtabmtEtablissement)                \
  X(TArticleDbSconetBEEEleveAdresseVLT, TArticleDbSconetBEEEleveAdresse)                              \
  X(TArticleDbSconetBEEEleveBourseVLT, TArticleDbSconetBEEEleveBourse)                                \
  X(TArticleDbSconetBEEEleveEleveVLT, TArticleDbSconetBEEEleveEleve)                                  \
  X(TArticleDbSconetBEEEleveScolariteAnDernierVLT, TArticleDbSconetBEEEleveScolariteAnDernier)        \
  X(TArticleDbSconetBEEEleveOptionVLT, TArticleDbSconetBEEEleveOption)                                \
  X(TArticleDbSconetBEEEleveOptionEleveVLT, TArticleDbSconetBEEEleveOptionEleve)                      \
  X(TArticleDbSconetBEEEleveStructuresEleveVLT, TArticleDbSconetBEEEleveStructuresEleve)              \
  X(TArticleDbSconetBEEEleveStructureVLT, TArticleDbSconetBEEEleveStructures)                         \
  X(TArticleDbSconetBEERespPersonneVLT, TArticleDbSconetBEERespPersonne)                              \
  X(TArticleDbSconetBEERespResponsableEleveVLT, TArticleDbSconetBEERespResponsableEleve)              \
  X(TArticleDbSconetBEERespAdresseVLT, TArticleDbSconetBEERespAdresse)

// Each adds no field to its SCONET class.
#define QV_DECLARER_ARTICLE_SCONET_VLT(TNom, TParent)                      \
  class TNom : public TParent {                                            \
    QV_CLASSE(TNom)                                                        \
   public:                                                                 \
    using TParentArticle = TParent;                                        \
    static void ChampsAjoutes(::qv::TListeChampsPublies& /*AChamps*/) {}   \
    void Transferer(TRef<IErreurStatut>& AErreur) override;                \
  };
QV_ARTICLES_SCONET_VLT(QV_DECLARER_ARTICLE_SCONET_VLT)

// The product's subclass of a SCONET class; nil for any other class.
TypeClasseArticleDbXML ClasseArticleSconetVLT(TypeClasseArticleDbXML AClasse);

}  // namespace qv
