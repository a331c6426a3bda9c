/*
 * Defines the group element: its key, and the child nodes that open the tables of its divisions,
 * its MEFs and its services.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTGroupe.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTContrat.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDivisionAppartenance.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMefAppartenance.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTService.h"

namespace qv {

// Three table nodes each name their article class: the divisions, the MEFs and the services. The
// MEF and service classes are also those of a division's nodes, so a change to either class
// affects both structures.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTGroupe, TArticleDbXMLStsWeb,
                         {.ChampCle = 1,
                          .IndexCle = u"GroupeParCode",
                          .Index = {{u"GroupeParCode", {1}, ruiCleUnique}},
                          .Noeuds = {{u"GROUPE", TN_NoeudArticle}, {u"DIVISIONS_APPARTENANCE", TN_NoeudTable, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTDivisionAppartenance>}, {u"DIVISION_APPARTENANCE", TN_NoeudArticle}, {u"MEFS_APPARTENANCE", TN_NoeudTable, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTMefAppartenance>}, {u"MEF_APPARTENANCE", TN_NoeudArticle}, {u"SERVICES", TN_NoeudTable, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTService>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTGroupe.Convertir : Champ inconnu !"})

}  // namespace qv
