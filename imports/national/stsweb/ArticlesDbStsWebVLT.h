// The product's STSWEB element classes: one subclass per element class of the model but the
// teachers of a service (whose service article reads them), each with its transfer into the
// current school base through the school side's services (ServicesStsWebVLT.h).
//
// An article transferred to or matched with a school record keeps that record's number in its
// field 0 (NumeroArticleTableXi), written back at once, so that later articles (disciplines,
// classes, services) find their teachers, subjects and structures through it. An article that
// cannot be linked gives the transfer warning 72 and the transfer goes on. Every transfer moves
// the wait window's gauge one step.
#pragma once

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTAnneeScolaire.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTCivilite.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTContrat.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDisciplineProfesseur.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDivision.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDivisionAppartenance.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTGroupe.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTIndividu.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMatiere.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMef.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMefAppartenance.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMefStat4.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTModCours.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTProfesseurPrincipal.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTProgramme.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTService.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTTauxPond.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTTypeAHE.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTUaj.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTUajAcademie.h"
#include "imports/national/stsweb/TableDbXMLStsWebVLT.h"

namespace qv {

// The twenty classes: X(product class, model class, table class or void when the model's).
#define QV_ARTICLES_STSWEB_VLT(X)                                                                                      \
  X(TArticleDbStsWebSTSEDTUajVLT, TArticleDbStsWebSTSEDTUaj, void)                                                     \
  X(TArticleDbStsWebSTSEDTUajAcademieVLT, TArticleDbStsWebSTSEDTUajAcademie, void)                                     \
  X(TArticleDbStsWebSTSEDTAnneeScolaireVLT, TArticleDbStsWebSTSEDTAnneeScolaire, void)                                 \
  X(TArticleDbStsWebSTSEDTTypesAHEVLT, TArticleDbStsWebSTSEDTTypeAHE, void)                                            \
  X(TArticleDbStsWebSTSEDTCiviliteVLT, TArticleDbStsWebSTSEDTCivilite, TTableDbXMLStsWebCiviliteVLT)                   \
  X(TArticleDbStsWebSTSEDTMefStats4VLT, TArticleDbStsWebSTSEDTMefStat4, void)                                          \
  X(TArticleDbStsWebSTSEDTTauxPondsVLT, TArticleDbStsWebSTSEDTTauxPond, void)                                          \
  X(TArticleDbStsWebSTSEDTModsCoursVLT, TArticleDbStsWebSTSEDTModCours, void)                                          \
  X(TArticleDbStsWebSTSEDTContratsVLT, TArticleDbStsWebSTSEDTContrat, void)                                            \
  X(TArticleDbStsWebSTSEDTMatieresVLT, TArticleDbStsWebSTSEDTMatiere, TTableDbXMLStsWebMatiereVLT)                     \
  X(TArticleDbStsWebSTSEDTMefVLT, TArticleDbStsWebSTSEDTMef, TTableDbXMLStsWebMEFVLT)                                  \
  X(TArticleDbStsWebSTSEDTMefAppartenanceVLT, TArticleDbStsWebSTSEDTMefAppartenance,                                   \
    TTableDbXMLStsWebMEFAppartenanceVLT)                                                                               \
  X(TArticleDbStsWebSTSEDTProgrammesVLT, TArticleDbStsWebSTSEDTProgramme, TTableDbXMLStsWebProgrammeVLT)               \
  X(TArticleDbStsWebSTSEDTIndividusVLT, TArticleDbStsWebSTSEDTIndividu, TTableDbXMLStsWebIndividuVLT)                  \
  X(TArticleDbStsWebSTSEDTProfesseurPrincipalVLT, TArticleDbStsWebSTSEDTProfesseurPrincipal,                           \
    TTableDbXMLStsWebProfesseurPrincipalVLT)                                                                           \
  X(TArticleDbStsWebSTSEDTDisciplineProfesseurVLT, TArticleDbStsWebSTSEDTDisciplineProfesseur, void)                   \
  X(TArticleDbStsWebSTSEDTDivisionVLT, TArticleDbStsWebSTSEDTDivision, TTableDbXMLStsWebDivisionVLT)                   \
  X(TArticleDbStsWebSTSEDTServiceVLT, TArticleDbStsWebSTSEDTService, TTableDbXMLStsWebServiceVLT)                      \
  X(TArticleDbStsWebSTSEDTDivisionAppartenanceVLT, TArticleDbStsWebSTSEDTDivisionAppartenance, void)                   \
  X(TArticleDbStsWebSTSEDTGroupesVLT, TArticleDbStsWebSTSEDTGroupe, TTableDbXMLStsWebGroupeVLT)

// Each adds no field to its model class.
#define QV_DECLARER_ARTICLE_STSWEB_VLT(TNom, TParent, TTableVLT)         \
  class TNom : public TParent {                                          \
    QV_CLASSE(TNom)                                                      \
   public:                                                               \
    using TParentArticle = TParent;                                      \
    static void ChampsAjoutes(::qv::TListeChampsPublies& /*AChamps*/) {} \
    void Transferer(TRef<IErreurStatut>& AErreur) override;              \
  };
QV_ARTICLES_STSWEB_VLT(QV_DECLARER_ARTICLE_STSWEB_VLT)
#undef QV_DECLARER_ARTICLE_STSWEB_VLT

// The product's classes of a model class (article and table); false for a class the product
// keeps (the teachers of a service).
Boolean ClassesStsWebVLT(TypeClasseArticleDbXML AClasse, TypeClasseArticleDbXML& AArticle, TypeClasseTableDbXML& ATable);

}  // namespace qv
