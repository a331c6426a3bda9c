/*
 * Registers the academy's article class without nodes of its own; the UAJ class maps the ACADEMIE
 * element.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTUajAcademie.h"


namespace qv {

QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTUajAcademie, TArticleDbXMLStsWeb,
                         {.TexteChampInconnu = u"TArticleDbStsWebSTSEDTUajAcademie.Convertir : Champ inconnu !"})

}  // namespace qv
