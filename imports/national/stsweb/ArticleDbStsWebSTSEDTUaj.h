// The STSWEB element class of the establishment (table and article "UAJ").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

// Each row gives a field's number, accessor name, kind, linked class and XML name, so
// GetDenomPrinc reads DENOM_PRINC. Numbers start at 1 because field 0 holds the number of the
// linked school record. The postal code and telephone are Texte, which keeps leading zeros: 01000
// does not become 1000.
#define QV_CHAMPS_TArticleDbStsWebSTSEDTUaj(C)                           \
  C(1, Code, Texte, void, u"CODE")                                       \
  C(2, Sigle, Texte, void, u"SIGLE")                                     \
  C(3, DenomPrinc, Texte, void, u"DENOM_PRINC")                          \
  C(4, DenomCompl, Texte, void, u"DENOM_COMPL")                          \
  C(5, CodeNature, Texte, void, u"CODE_NATURE")                          \
  C(6, CodeCategorie, Texte, void, u"CODE_CATEGORIE")                    \
  C(7, MentionDistribution, Texte, void, u"MENTION_DISTRIBUTION")        \
  C(8, Adresse, Texte, void, u"ADRESSE")                                 \
  C(9, Commune, Texte, void, u"COMMUNE")                                 \
  C(10, CodePostal, Texte, void, u"CODE_POSTAL")                         \
  C(11, BoitePostale, Texte, void, u"BOITE_POSTALE")                     \
  C(12, Cedex, Texte, void, u"CEDEX")                                    \
  C(13, Telephone, Texte, void, u"TELEPHONE")                            \
  C(14, Statut, Texte, void, u"STATUT")                                  \
  C(15, EtablissementSensible, Booleen, void, u"ETABLISSEMENT_SENSIBLE")
// The accessors come from the rows above, so a new field is added there. The product's subclass
// TArticleDbStsWebSTSEDTUajVLT adds the transfer and no field.
class TArticleDbStsWebSTSEDTUaj : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTUaj, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTUaj(QV_DBXML_ACCES_)
};

}  // namespace qv
