/*
 * Defines how civilities are keyed by code and which XML nodes lead to them.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTCivilite.h"


namespace qv {

// ChampCle and the index both use 1, the number of Code in the header's field list, so renumbering
// there must be followed here.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTCivilite, TArticleDbXMLStsWeb,
                         {.ChampCle = 1,
                          .IndexCle = u"CiviliteParCode",
                          .AccesCle = ACX_EcritureSeule,
                          .Index = {{u"CiviliteParCode", {1}, ruiCleUnique}},
                          .Noeuds = {{u"CIVILITES", TN_NoeudArticle}, {u"CIVILITE", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTCivilite>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTCivilite.Convertir : Champ inconnu !"})

}  // namespace qv
