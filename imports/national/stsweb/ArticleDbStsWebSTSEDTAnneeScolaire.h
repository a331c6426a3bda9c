// The STSWEB element class of the school year (table and article "ANNEE_SCOLAIRE").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

#define QV_CHAMPS_TArticleDbStsWebSTSEDTAnneeScolaire(C) \
  C(1, Annee, Cardinal, void, u"ANNEE")                  \
  C(2, DateDebut, DateSts, void, u"DATE_DEBUT")          \
  C(3, DateFin, DateSts, void, u"DATE_FIN")
class TArticleDbStsWebSTSEDTAnneeScolaire : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTAnneeScolaire, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTAnneeScolaire(QV_DBXML_ACCES_)
};

}  // namespace qv
