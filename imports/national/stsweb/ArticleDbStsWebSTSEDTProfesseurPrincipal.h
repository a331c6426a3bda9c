// The STSWEB element class of a main teacher's structure ("PROF_PRINC" inside "INDIVIDU").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

#define QV_CHAMPS_TArticleDbStsWebSTSEDTProfesseurPrincipal(C)       \
  C(1, Individu, LienReference, TArticleDbStsWebSTSEDTIndividu, u"") \
  C(2, CodeStructure, TexteTronque, void, u"CODE_STRUCTURE")         \
  C(3, DateDebut, DateSts, void, u"DATE_DEBUT")                      \
  C(4, DateFin, DateSts, void, u"DATE_FIN")
class TArticleDbStsWebSTSEDTProfesseurPrincipal : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTProfesseurPrincipal, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTProfesseurPrincipal(QV_DBXML_ACCES_)
  // Individu: the enclosing element's article; without one, error 68.
  void LierAuParent(TRef<IErreurStatut>& AErreur) override;
};

}  // namespace qv
