/*
 * Defines the division element: its key, and the child nodes that open the tables of its MEFs and
 * of its services.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDivision.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTContrat.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMefAppartenance.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTService.h"

namespace qv {

// MEFS_APPARTENANCE and SERVICES are table nodes and name the class of the articles below them,
// which is why those headers are included; MEF_APPARTENANCE is an article node without a class.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTDivision, TArticleDbXMLStsWeb,
                         {.ChampCle = 1,
                          .IndexCle = u"DivisionParCode",
                          .Index = {{u"DivisionParCode", {1}, ruiCleUnique}},
                          .Noeuds = {{u"DIVISION", TN_NoeudArticle}, {u"MEFS_APPARTENANCE", TN_NoeudTable, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTMefAppartenance>}, {u"MEF_APPARTENANCE", TN_NoeudArticle}, {u"SERVICES", TN_NoeudTable, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTService>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTDivision.Convertir : Champ inconnu !"})

}  // namespace qv
