// The STSWEB element class of a subject ("MATIERE").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

// Only Code is indexed; CodeGestion and the three labels are descriptive texts, so two subjects
// may share a label without breaking the index's rule.
#define QV_CHAMPS_TArticleDbStsWebSTSEDTMatiere(C)      \
  C(1, Code, Texte, void, u"CODE")                      \
  C(2, CodeGestion, Texte, void, u"CODE_GESTION")       \
  C(3, LibelleCourt, Texte, void, u"LIBELLE_COURT")     \
  C(4, LibelleLong, Texte, void, u"LIBELLE_LONG")       \
  C(5, LibelleEdition, Texte, void, u"LIBELLE_EDITION")
class TArticleDbStsWebSTSEDTMatiere : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTMatiere, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTMatiere(QV_DBXML_ACCES_)
};

}  // namespace qv
