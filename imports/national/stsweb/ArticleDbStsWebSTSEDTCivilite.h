// The STSWEB element class of a civility ("CIVILITE").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

// Each row gives a field's number, name, kind, target class (void when none) and XML name; the key
// and index in the .cpp use the number.
#define QV_CHAMPS_TArticleDbStsWebSTSEDTCivilite(C) \
  C(1, Code, Texte, void, u"CODE")                  \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT") \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
class TArticleDbStsWebSTSEDTCivilite : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTCivilite, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTCivilite(QV_DBXML_ACCES_)
};

}  // namespace qv
