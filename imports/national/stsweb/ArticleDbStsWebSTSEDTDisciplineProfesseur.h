// The STSWEB element class of a teacher's discipline ("DISCIPLINE" inside "INDIVIDU").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

#define QV_CHAMPS_TArticleDbStsWebSTSEDTDisciplineProfesseur(C)      \
  C(1, Individu, LienReference, TArticleDbStsWebSTSEDTIndividu, u"") \
  C(2, CodeDiscipline, Texte, void, u"CODE")                         \
  C(3, Libelle, Texte, void, u"LIBELLE_COURT")                       \
  C(4, Heures, Reel, void, u"NB_HEURES")
class TArticleDbStsWebSTSEDTDisciplineProfesseur : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTDisciplineProfesseur, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTDisciplineProfesseur(QV_DBXML_ACCES_)
  // Individu: the enclosing element's article; without one, error 68.
  void LierAuParent(TRef<IErreurStatut>& AErreur) override;
};

}  // namespace qv
