// The STSWEB element class of a MEF ("MEF").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

// Mefstat4 is a Reference to the statistics table, keyed by code, while Mefstat11 stays a plain
// text with no table behind it.
#define QV_CHAMPS_TArticleDbStsWebSTSEDTMef(C)                           \
  C(1, Code, Texte, void, u"CODE")                                       \
  C(2, Formation, Texte, void, u"FORMATION")                             \
  C(3, Specialite, Texte, void, u"SPECIALITE")                           \
  C(4, LibelleLong, Texte, void, u"LIBELLE_LONG")                        \
  C(5, LibelleEdition, Texte, void, u"LIBELLE_EDITION")                  \
  C(6, Mefstat11, Texte, void, u"MEFSTAT11")                             \
  C(7, Mefstat4, Reference, TArticleDbStsWebSTSEDTMefStat4, u"MEFSTAT4")
// TArticleDbStsWebSTSEDTMefAppartenance targets this class by CODE, with the ReferenceCreee kind.
class TArticleDbStsWebSTSEDTMef : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTMef, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTMef(QV_DBXML_ACCES_)
};

}  // namespace qv
