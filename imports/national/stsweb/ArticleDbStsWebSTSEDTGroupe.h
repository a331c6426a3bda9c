// The STSWEB element class of a group ("GROUPE").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

// Code is declared TexteTronque, whereas a division's own Code is plain Texte, so the two codes
// are not converted by the same field kind.
#define QV_CHAMPS_TArticleDbStsWebSTSEDTGroupe(C)                          \
  C(1, Code, TexteTronque, void, u"CODE")                                  \
  C(2, LibelleLong, Texte, void, u"LIBELLE_LONG")                          \
  C(3, EffectifPrevu, Cardinal, void, u"EFFECTIF_PREVU")                   \
  C(4, EffectifCalcule, Cardinal, void, u"EFFECTIF_CALCULE")               \
  C(5, EffectifMax, Cardinal, void, u"EFFECTIF_MAX_EDT")                   \
  C(6, Contrat, Reference, TArticleDbStsWebSTSEDTContrat, u"CODE_CONTRAT")
// Field 2 of TArticleDbStsWebSTSEDTDivisionAppartenance links back to this class.
class TArticleDbStsWebSTSEDTGroupe : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTGroupe, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTGroupe(QV_DBXML_ACCES_)
};

}  // namespace qv
