/*
 * Defines the common base class of the STSWEB articles, without added behaviour.
 */
#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

QV_DEFINIR_CLASSE(TArticleDbXMLStsWeb, TArticleDbXML)

}  // namespace qv
