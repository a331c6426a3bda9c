/*
 * Defines the link between a group and one of its divisions, the group coming from the enclosing
 * element.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDivisionAppartenance.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDivision.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTGroupe.h"

namespace qv {

// The index takes field 2, the group, before field 1, the division; the pair is unique, so a
// division can belong to two groups.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTDivisionAppartenance, TArticleDbXMLStsWeb,
                         {.Index = {{u"DivisionAppartenanceParNumeroDivisionEtNumeroGroupe", {2, 1}, ruiCleUnique}},
                          .Noeuds = {{u"DIVISIONS_APPARTENANCE", TN_NoeudArticle}, {u"DIVISION_APPARTENANCE", TN_NoeudArticle}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTDivisionAppartenance.Convertir : Champ inconnu !"})

void TArticleDbStsWebSTSEDTDivisionAppartenance::LierAuParent(TRef<IErreurStatut>& AErreur) {
  // The 2 is Groupe's field number.
  TOperationsModeleDbXML::LierAuParentDe<TArticleDbStsWebSTSEDTGroupe>(*this, 2, AErreur);
}

}  // namespace qv
