/*
 * Defines the contract element, the table that divisions and groups refer to through their
 * CODE_CONTRAT.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTContrat.h"


namespace qv {

// The key is field 1, Code, under a unique index; CONTRAT names this same class as its table's
// article class.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTContrat, TArticleDbXMLStsWeb,
                         {.ChampCle = 1,
                          .IndexCle = u"ContratParCode",
                          .Index = {{u"ContratParCode", {1}, ruiCleUnique}},
                          .Noeuds = {{u"CONTRATS", TN_NoeudArticle}, {u"CONTRAT", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTContrat>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTContrat.Convertir : Champ inconnu !"})

}  // namespace qv
